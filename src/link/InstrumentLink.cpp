/*
 * Runs every exchange as a polling loop over the serial port, measured on a monotonic clock, and
 * leaves its results in members that the callers share. ConnectInstrument has to succeed before
 * the other exchanges make sense, since it opens the port and leaves both queues empty. In a
 * binary exchange BinaryCommand takes the reply header and hands out the block length that
 * ReadReplyBlock then needs, while text replies come through ReadReplyLine or ReadEofBlock.
 * ReplyText, ReplyReceived and ReceiveBuffer are overwritten by later exchanges, so a caller must
 * use them before it sends again. Cancel is a flag in the host that the loops look at, and a
 * cancelled exchange fails without an error message.
 */
#include "link/InstrumentLink.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/GraphGauge.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "platform/CodePage.h"
#include "platform/serial/MonotonicClock.h"
#include "platform/serial/SerialPort.h"

using namespace LinkTiming;

namespace {

// How a binary reply header looks: how many bytes must wait before it is
// read, how many are read, how long its reply code is and where the block
// length sits.
struct HeaderShape
{
    // May be larger than readCount: the default shape waits for 6 bytes but reads 5, so the sixth
    // stays queued as the first byte of the block.
    int waitFor;
    int readCount;
    int codeLength;
    // Null when the header carries no length; BinaryCommand then leaves the caller's length
    // untouched.
    int (*blockLength)(const QByteArray &header);
};

// The cast keeps bytes from 0x80 up positive where char is signed, so C8 counts as 200. A position
// past the end gives 0 instead of reading outside the array.
int byteAt(const QByteArray &bytes, int oneBased)
{
    return oneBased <= bytes.size() ? static_cast<quint8>(bytes.at(oneBased - 1)) : 0;
}

HeaderShape headerShape(const QByteArray &command, char family)
{
    if (family == 'C') {
        // The size test must come before at(1), and the cast is needed because a signed char
        // holding FF would compare as -1.
        if (command.startsWith('R') && command.size() >= 2 && static_cast<quint8>(command.at(1)) == 0xFF) {
            // Oldest family record count: the byte 02, then the count, low byte
            // first. An instrument that sends a fourth byte carries the count in
            // bytes 3 and 4 (OldestQueries::ReadRecordCountC).
            return {3, 3, 1, [](const QByteArray &h) { return byteAt(h, 2) + byteAt(h, 3) * 256; }};
        }
        return {1, 1, 1, nullptr};
    }
    // Here the length sits one byte later than in the default shape, high byte first: 01 2C in
    // bytes 5 and 6 gives 1 * 256 + 44 = 300. All six bytes belong to the header, so none is left
    // for the block.
    if (command == "MNU")
        return {6, 6, 3, [](const QByteArray &h) { return byteAt(h, 5) * 256 + byteAt(h, 6); }};
    // A single length byte, so these blocks announce at most 255 bytes.
    if (command == "MRE" || command == "MRG")
        return {4, 4, 3, [](const QByteArray &h) { return byteAt(h, 4); }};
    return {6, 5, 3, [](const QByteArray &h) { return byteAt(h, 4) * 256 + byteAt(h, 5); }};
}

}

QByteArray InstrumentLink::readyRequest(char family)
{
    switch (family) {
    case 'A':
        return QByteArrayLiteral("MRD\r");
    case 'C':
        return QByteArrayLiteral("P");
    default:
        return QByteArrayLiteral("MRD");
    }
}

void InstrumentLink::waitForMore(qint64 remainingMs)
{
    // The lower bound keeps the wait from being zero or negative, the upper one returns control to
    // the caller's loop soon: 1297 ms remaining waits 10 ms, 4 ms remaining waits 4.
    const int wait = int(qBound(qint64(1), remainingMs, qint64(PollWaitMs)));
    if (m_port.isOpen())
        m_port.waitForInput(wait);
    else
        m_clock.sleepMs(wait);
}

InstrumentLink::InstrumentLink(SerialPort &port, MonotonicClock &clock, LinkHost &host)
    : m_port(port)
    , m_clock(clock)
    , m_host(host)
{
}

qint64 InstrumentLink::now() const
{
    return m_clock.nowMs();
}

void InstrumentLink::pause(int ms)
{
    m_clock.sleepMs(ms);
}

void InstrumentLink::writeText(const QByteArray &bytes)
{
    m_port.write(bytes);
}

void InstrumentLink::writeText(const QString &text)
{
    m_port.write(CodePage::encode(text));
}

QString InstrumentLink::openFailureText(SerialOpenError error)
{
    QString text = LangText(QStringLiteral("msgNotAvailPort_35"));
    if (error == SerialOpenError::PermissionDenied)
        text += QLatin1Char('\n') + LangText(QStringLiteral("msgPortPermission_70"));
    return text;
}

bool InstrumentLink::openPortOrReport()
{
    if (m_port.isOpen())
        return true;
    const SerialOpenError error = m_port.open();
    if (error == SerialOpenError::None)
        return true;
    m_port.close();
    UserMessages::information(openFailureText(error));
    return false;
}

void InstrumentLink::reportCommunicationFailure(const char *tail)
{
    UserMessages::information(LangText(QStringLiteral("msgCommunFail_35")) + QLatin1String(tail));
}

// The text family blocks here for a whole reply line, the binary ones for at most one short wait.
// tryStart is a reference so that a busy line can restart the try that the caller is timing.
InstrumentLink::ProbeResult InstrumentLink::pollReadyAnswer(char family, qint64 &tryStart)
{
    if (family == 'A') {
        ReplyText.clear();
        QByteArray line;
        // This limit of 1.296 s is longer than the 0.864 s of a try, so with a silent instrument
        // the line time-out ends the try. About seven requests then go out, and the connection
        // gives up after roughly 9.1 s rather than 8.64 s.
        if (!ReadReplyLine(line, LineShort))
            return ProbeResult::LineTimedOut;
        ReplyText = line;
        // "%" means busy: the try starts afresh without a new request. Cancel is tested here
        // because the connection loop itself tests it only after sending a request, which a run of
        // busy lines would put off.
        if (line.startsWith('%')) {
            tryStart = now();
            return m_host.cancelRequested() ? ProbeResult::Cancelled : ProbeResult::Waiting;
        }
        return line.startsWith("SER") ? ProbeResult::Answered : ProbeResult::Waiting;
    }
    // The first-generation family must have five bytes waiting although only "SER" is compared.
    const int needed = family == 'C' ? 1 : 5;
    if (m_port.inputCount() < needed) {
        m_port.waitForInput(PollWaitMs);
        return ProbeResult::Waiting;
    }
    // Takes the whole queue, so input that does not begin with the expected answer is dropped
    // completely.
    ReplyText = m_port.readAll();
    const bool answered = family == 'C' ? ReplyText.startsWith('E') : ReplyText.startsWith("SER");
    return answered ? ProbeResult::Answered : ProbeResult::Waiting;
}

bool InstrumentLink::ConnectInstrument(char family)
{
    ReplyText.clear();
    ReplyReceived = false;
    if (!openPortOrReport())
        return false;

    m_host.setGauge(0);
    m_host.setGaugeVisible(false);
    m_host.setCancelButtonVisible(true);
    m_host.setTransferCaption(LangText(QStringLiteral("ConnectInstr_35")));
    m_host.showTransferWindow();
    m_host.processMessages();
    pause(ConnectShowPauseMs);

    const qint64 start = now();
    // Bytes left from earlier traffic could otherwise be taken for the answer to the first
    // request.
    if (m_port.inputCount() > 0)
        m_port.purgeInput();

    bool answered = false;
    bool cancelled = false;
    // The whole-connection limit is looked at only between tries, so busy
    // lines keep a try (and the connection) alive.
    while (!answered && !cancelled && now() - start < ConnectTotalMs) {
        writeText(readyRequest(family));
        m_host.processMessages();
        if (m_host.cancelRequested()) {
            m_host.closeTransferWindow();
            cancelled = true;
            break;
        }
        ReplyReceived = false;
        qint64 tryStart = now();
        while (now() - tryStart < ConnectTryMs) {
            m_host.processMessages();
            const ProbeResult result = pollReadyAnswer(family, tryStart);
            m_host.processMessages();
            if (result == ProbeResult::Answered) {
                ReplyReceived = true;
                answered = true;
                break;
            }
            if (result == ProbeResult::Cancelled) {
                cancelled = true;
                break;
            }
            // Ends only this try; the outer loop sends the request again while time remains.
            if (result == ProbeResult::LineTimedOut)
                break;
        }
    }

    m_host.processMessages();
    // The pause comes before the purge so that the rest of the answer can arrive and be dropped
    // with it, instead of turning up in the next exchange.
    pause(ConnectEndPauseMs);
    m_port.purgeBoth();
    m_host.setBusyCursor(false);
    m_host.hideTransferWindow();
    m_host.setGaugeVisible(true);
    if (answered)
        return true;

    m_port.close();
    m_host.closeTransferWindow();
    // The flag has to be tested before it is cleared below: a cancelled connection gives no error
    // message, and the next attempt starts with Cancel off.
    if (!m_host.cancelRequested())
        UserMessages::information(LangText(QStringLiteral("msgConnectError_35")));
    m_host.setCancelRequested(false);
    return false;
}

// Collects single bytes until a CR, which is not stored. The limit runs from the start of the
// line, not from the last byte, unless the gauge asks for a restart.
bool InstrumentLink::ReadReplyLine(QByteArray &line, double factor)
{
    line.clear();
    const qint64 limit = lineLimitMs(factor);
    qint64 start = now();
    GraphGauge gauge(m_host, m_clock, m_host.instrumentData().Model);
    for (;;) {
        const qint64 elapsed = now() - start;
        if (elapsed > limit || line.size() > MaxLineBytes) {
            if (m_host.debugLineReads())
                UserMessages::information(QStringLiteral("Prejeti string: ") + CodePage::decode(line));
            return false;
        }
        char c = 0;
        if (m_port.inputCount() == 0 || !m_port.readByte(c)) {
            // The extra millisecond carries the wait past the limit, since the test above fails
            // the line only when elapsed is greater than it.
            waitForMore(limit - elapsed + 1);
            continue;
        }
        if (c == '\r') {
            m_host.setGraphGaugeVisible(false);
            return true;
        }
        line.append(c);
        // Restarting the clock lets a line that the gauge is following take longer in total than
        // the limit.
        if (gauge.onCharacter(line, c))
            start = now();
    }
}

bool InstrumentLink::ReadReplyLine(QString &line, double factor)
{
    QByteArray bytes;
    const bool ok = ReadReplyLine(bytes, factor);
    line = CodePage::decode(bytes);
    return ok;
}

// Repeats the command until a header with the expected code arrives; a silent instrument gets
// about three sends. On failure length keeps the caller's value, so it may be used only after
// true.
bool InstrumentLink::BinaryCommand(const QByteArray &command, const QByteArray &expected, char family, int &length)
{
    if (!m_port.isOpen()) {
        m_host.setBusyCursor(false);
        if (!m_host.cancelRequested()) {
            reportCommunicationFailure("   Error #2C");
            m_host.hideTransferWindow();
        }
        return false;
    }

    const HeaderShape shape = headerShape(command, family);
    const bool hardwareVersion = family == 'A' && command == "MHW";
    const qint64 start = now();
    int tries = 0;
    ReplyReceived = false;
    // A leftover byte would shift the header and spoil both the code comparison and the length.
    m_port.purgeBoth();
    while (!ReplyReceived && now() - start < BinaryCommandTotalMs) {
        ReplyText.clear();
        writeText(command);
        m_host.processMessages();
        ++tries;
        if (m_host.cancelRequested()) {
            m_host.closeTransferWindow();
            m_host.setBusyCursor(false);
            return false;
        }
        ReplyReceived = false;
        const qint64 tryStart = now();
        while (now() - tryStart < BinaryCommandTryMs) {
            const int waiting = m_port.inputCount();
            // An instrument without a hardware-version block stays silent.
            if (hardwareVersion && tries >= 2 && waiting <= 5) {
                // Stands in for a reply: the expected code with length 0 makes the command succeed
                // with no block to read. ReceiveBuffer is not set here.
                length = 0;
                ReplyText = expected;
                ReplyReceived = true;
                break;
            }
            if (waiting >= shape.waitFor) {
                const QByteArray header = m_port.read(shape.readCount);
                m_host.processMessages();
                ReceiveBuffer = header;
                // The expected code must be exactly codeLength bytes long, 1 for the oldest family
                // and 3 otherwise, or no header can match.
                if (header.left(shape.codeLength) == expected) {
                    if (shape.blockLength)
                        length = shape.blockLength(header);
                    ReplyText = header.left(shape.codeLength);
                    ReplyReceived = true;
                    break;
                }
                continue;  // a wrong header is dropped
            }
            m_port.waitForInput(PollWaitMs);
            m_host.processMessages();
        }
    }

    m_host.setBusyCursor(false);
    if (ReplyReceived)
        return ReplyText == expected;
    if (!m_host.cancelRequested()) {
        reportCommunicationFailure("   Error #2C");
        m_host.hideTransferWindow();
    }
    return false;
}

// Waits until all n bytes are queued and takes them in one read; n = 0 succeeds at once. At 4800
// baud 1000 bytes get 7.2 s, while 300 bytes would get 2.16 s and are raised to the 2.592 s
// minimum.
bool InstrumentLink::ReadReplyBlock(int n)
{
    const qint64 start = now();
    ReplyReceived = false;
    BlockReadCancelled = false;
    // A length out of range skips the loop and is reported like a time-out.
    const bool sizeOk = n >= 0 && n <= MaxBlockBytes;
    const qint64 limit = blockLimitMs(n, PortBaudRate);
    while (sizeOk) {
        const int waiting = m_port.inputCount();
        if (m_host.cancelRequested()) {
            m_host.closeTransferWindow();
            // Lets the caller tell a cancelled read from a failed one, as both return false.
            BlockReadCancelled = true;
            return false;
        }
        if (waiting >= n) {
            ReceiveBuffer = m_port.read(n);
            m_host.processMessages();
            ReplyReceived = true;
            return true;
        }
        const qint64 elapsed = now() - start;
        if (elapsed > limit)
            break;
        waitForMore(limit - elapsed + 1);
    }
    if (!m_host.cancelRequested()) {
        reportCommunicationFailure("   Error #3");
        m_host.hideTransferWindow();
    }
    return false;
}

QByteArray InstrumentLink::ReadTrailingBytes(int n, qint64 withinMs)
{
    const qint64 start = now();
    while (m_port.isOpen() && m_port.inputCount() < n) {
        const qint64 elapsed = now() - start;
        if (elapsed >= withinMs)
            break;
        waitForMore(withinMs - elapsed);
    }
    if (!m_port.isOpen())
        return {};
    // The queue may hold more than n bytes; the surplus stays there for the next read.
    return m_port.read(qMin(n, m_port.inputCount()));
}

bool InstrumentLink::ReadEofBlock(QByteArray &text)
{
    static const QByteArray endMark = QByteArrayLiteral("\n\r#EOF;");
    text.clear();
    qint64 lastCharacter = now();
    int lines = 0;
    int announced = 0;
    bool ok = false;
    for (;;) {
        if (m_port.inputCount() == 0) {
            // Measures silence since the last stored byte, so a long block may take any time as
            // long as bytes keep coming.
            const qint64 gap = now() - lastCharacter;
            if (gap > EofBlockGapMs)
                break;
            waitForMore(EofBlockGapMs - gap + 1);
            continue;
        }
        char c = 0;
        if (!m_port.readByte(c))
            continue;
        // Matches when the CR after the LF arrives. With "#120;" LF the text has 6 bytes, index 4
        // is the semicolon, and the 3 bytes from index 1 give 120.
        if (c == '\r' && text.size() >= 2 && text.startsWith('#') && text.at(text.size() - 2) == ';') {
            // The count line "#<lines>;" LF: keep the total, drop the line.
            bool isNumber = false;
            const int total = text.mid(1, text.size() - 3).toInt(&isNumber);
            if (isNumber)
                announced = total;
            text.clear();
            lines = 0;
            continue;
        }
        if (c == '\r') {
            ++lines;
            if (lines >= 2 && announced != 0) {
                // With 120 lines announced, the 31st CR shows 100 / 120 * 30 = 25. The bound
                // covers an instrument that sends more lines than it announced, and the test for 0
                // above prevents a division by zero.
                m_host.setGraphGauge(qBound(0, qRound(100.0 / announced * (lines - 1)), 100));
                m_host.processMessages();
            }
        }
        text.append(c);
        lastCharacter = now();
        if (text.size() > MaxEofBlockBytes)
            break;
        if (text.endsWith(endMark)) {
            ok = true;
            break;
        }
        m_host.processMessages();
        if (m_host.cancelRequested())
            break;
    }
    if (ok)
        return true;
    // Unlike ReadReplyBlock, a failure here leaves the transfer window as it is, and text keeps
    // what was received.
    if (!m_host.cancelRequested())
        reportCommunicationFailure("   Error #4");
    return false;
}

void InstrumentLink::DisconnectInstrument(char family)
{
    // Any other letter does nothing at all, so the port stays open and Cancel keeps its state.
    if (family != 'A' && family != 'C' && family != 'E')
        return;
    // The oldest family gets no end command; for it only the window and the port are closed.
    if (family != 'C') {
        writeText(family == 'A' ? QByteArrayLiteral("MEX\r") : QByteArrayLiteral("MEX"));
        m_host.processMessages();
    }
    m_host.closeTransferWindow();
    m_port.close();
    m_host.setCancelRequested(false);
    m_host.processMessages();
}
