#pragma once

#include "common/InstrumentData.h"

#include <QString>

#include <array>
#include <optional>

// The instrument identity lines of a transfer log ("01." to "11."). Only the
// fields the log names are held, so the same lines can build a fresh identity
// for the imported document and update the last connected instrument.
class TransferLogIdentity
{
public:
    // Reads one line of the identity section; lines without a known number are ignored.
    void readLine(const QString &line);

    // Sets the fields the log named; the others keep their values.
    void applyTo(TInstrumentData &identity) const;

    // An identity made of the log's lines alone.
    TInstrumentData identity() const;

    bool isEmpty() const;

private:
    static constexpr int LineCount = 11;
    std::array<std::optional<QString>, LineCount> m_values;  // index: line number - 1
};
