#pragma once

#include <QString>

#include <optional>

class InstrumentLink;
struct ServiceModes;

// What the instrument-data dialog sends: its editable fields.
struct InstrumentDataFields
{
    QString serialNumber;
    QString firmData;
    QString userData;
};

// The protocol family the instrument-data dialog uses for a model identifier.
enum class InstrumentDataFamily { Text, Binary, Oldest, Other };
InstrumentDataFamily InstrumentDataFamilyOf(const QString &modelId);

// The Send button's state when the dialog is shown for the checked model:
// enabled or disabled, or none where it keeps its previous state.
std::optional<bool> SendEnabledForModel(const QString &modelId);

// Receive and Send of the instrument-data dialog: the connection, the identity
// read into the host's TInstrumentData, and the settings writes. Messages go
// through UserMessages; nothing is thrown out.
class InstrumentDataExchange
{
public:
    explicit InstrumentDataExchange(InstrumentLink &link);

    // Empties the identity fields the dialog shows, reads the connected
    // instrument's identity. True when the host's TInstrumentData holds it.
    bool receive();
    // Sets the clock and writes the fields; the service modes add the serial
    // number, the firm data and the calibration date. True when every write passed.
    bool send(const InstrumentDataFields &fields, const ServiceModes &modes, quint16 serialGuard);

private:
    void clearShownIdentity();
    void endConnection(InstrumentDataFamily family);

    InstrumentLink &m_link;
};
