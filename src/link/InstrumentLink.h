#pragma once

#include <QByteArray>
#include <QString>

class LinkHost;
class MonotonicClock;
class SerialPort;
enum class SerialOpenError;

// The link layer to one hand-held instrument: opening the connection with the
// ready request of a protocol family, reply lines, binary reply headers and
// blocks, end-marked text blocks, and the end of the connection. Every
// routine runs on the user-interface thread and polls the port with short
// waits; none starts a thread or a timer.
//
// Family letters: ConnectInstrument / DisconnectInstrument take 'A' (text
// family), 'E' (first-generation binary family) and 'C' (oldest family);
// BinaryCommand takes 'A' for the binary family and 'C' for the oldest.
class InstrumentLink
{
public:
    InstrumentLink(SerialPort &port, MonotonicClock &clock, LinkHost &host);

    SerialPort &port() { return m_port; }
    MonotonicClock &clock() { return m_clock; }
    LinkHost &host() { return m_host; }

    // Link state shared with the exchanges built on this layer.
    QByteArray ReplyText;       // what the last probe or binary command received
    bool ReplyReceived = false; // the awaited answer came
    QByteArray ReceiveBuffer;   // reply header or block, from its first byte
    bool BlockReadCancelled = false;
    qint32 PortBaudRate = 4800; // rate last applied to the port

    // Opens the port when closed and repeats the ready request until the
    // instrument answers (8.64 s). On success the port stays open with both
    // queues empty; on failure it is closed and the failure reported.
    bool ConnectInstrument(char family);

    // One reply line without its CR; on time-out `line` holds what came.
    // The limit is factor x 0.864 s.
    bool ReadReplyLine(QByteArray &line, double factor);
    bool ReadReplyLine(QString &line, double factor);

    // Sends a binary command and waits for its reply header (2.592 s, tries
    // of 0.864 s). `length` takes the announced block length.
    bool BinaryCommand(const QByteArray &command, const QByteArray &expected, char family, int &length);

    // n bytes into ReceiveBuffer, within the larger of 34.56 x n / baud s and 2.592 s.
    bool ReadReplyBlock(int n);

    // Up to n further bytes that arrive within withinMs (fewer, or none, when
    // the instrument sends no more); never reports a failure.
    QByteArray ReadTrailingBytes(int n, qint64 withinMs);
    // An end-marked text block: the lines after the "#<count>;" line up to and
    // including LF CR "#EOF;". Fails after 1.296 s without a character.
    bool ReadEofBlock(QByteArray &text);

    // Ends remote mode, closes the transfer window and the port, clears Cancel.
    void DisconnectInstrument(char family);

    // The port's write-text operation (windows-1252 for text).
    void writeText(const QByteArray &bytes);
    void writeText(const QString &text);

    // A fixed protocol pause.
    void pause(int ms);
    qint64 now() const;

    // Opens the port when closed; on failure closes it and reports "the port
    // is not available" (naming the missing permission where that is the
    // cause). True when the port is open.
    bool openPortOrReport();
    // The message of a failed open.
    static QString openFailureText(SerialOpenError error);
    // The ready request of the family ('A' text, 'E' binary, 'C' oldest).
    static QByteArray readyRequest(char family);

private:
    enum class ProbeResult { Waiting, Answered, LineTimedOut, Cancelled };
    // One poll of ConnectInstrument's try for the family.
    ProbeResult pollReadyAnswer(char family, qint64 &tryStart);
    void reportCommunicationFailure(const char *tail);
    // One short wait for more input (a pause while the port is closed).
    void waitForMore(qint64 remainingMs);

    SerialPort &m_port;
    MonotonicClock &m_clock;
    LinkHost &m_host;
};
