#pragma once

#include <QString>

class InstrumentLink;

// The short exchanges of the text command family: counts, one structure name
// record, and two commands with a number. The port is open and the
// instrument in remote mode (ConnectInstrument) before any of them runs.
// A command's number goes on a line of its own in protocol generations 1 and
// 2 and after ";" in generation 3; with generation 0 (no model known) the
// commands with a number send nothing.
class TextQueries
{
public:
    explicit TextQueries(InstrumentLink &link);

    // "MNS": number of structure items; a second line is read and not looked at.
    bool ReadStructureCount(int &count);
    // "MNU": number of stored results, then the end wait.
    bool ReadRecordCountText(int &count);
    // "MNM": number of PV modules (text before the first ";"), then the end wait.
    bool ReadPvModuleCount(int &count);
    // "MNN": number of structure name records, then the end wait.
    bool ReadStructRecordCount(int &count);
    // "MN1" n: one name record line.
    bool ReadStructRecord(int n, QString &line);
    // "MPR" n, then the end wait.
    void SendCommandMPR(int n);
    // "MFM;" n (generation 3 only); nothing is read.
    void SendCommandMFM(int n);

    // Reads lines until one begins "SER": at most five are examined; then a
    // sixth is read and the wait fails.
    bool WaitForStatusLine();

private:
    // The command with its number in the form of the protocol generation;
    // empty when the generation has no form for it.
    QByteArray commandWithNumber(const char *command, int n, bool generation3Only = false) const;
    void send(const QByteArray &command);
    // Reads the count line; a line that is not a number reports corrupted data.
    bool readCountLine(int &count, double factor, bool silentWhenNoLine);

    InstrumentLink &m_link;
};
