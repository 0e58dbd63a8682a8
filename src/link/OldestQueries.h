#pragma once

#include <QByteArray>

class InstrumentLink;

// The exchanges of the oldest instrument family: the identity header ("t"),
// the record count ("R" FF) and the records ("R" 00 first, "R" 01 next), each
// after a "P" handshake. Nothing ends remote mode.
class OldestQueries
{
public:
    explicit OldestQueries(InstrumentLink &link);

    static constexpr int HeaderBytes = 362;
    static constexpr int HeaderFieldBytes = 40;

    // Connects and reads the identity header into the host's TInstrumentData:
    // FirmData (leading blanks removed), InstrName, FwVersion, SerialNumber;
    // the other fields keep what they held. A header that does not come
    // leaves the identity as it was.
    void ReadLegacyHeader();

    // The number of stored records; 0 when either exchange fails.
    int ReadRecordCountC();

    // The first or the next 21-byte record; false when it did not come.
    bool ReadRecordC(bool first, QByteArray &record);

private:
    InstrumentLink &m_link;
};
