/*
 * Fetches numbered records over a line protocol and decides what to do about a faulty or missing
 * answer. The outer loop in read() owns the record number, attempt() sends one request and counts
 * the reply lines, and examine() judges a line and files its content in the record. The outcome
 * travels back up, where a fault means asking again, silence means reopening the port, and
 * completion means the next number. The title of the last automatic test is kept in the object, so
 * it outlives the record that set it.
 */
#include "link/download/RecordReader.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "common/UserMessages.h"
#include "link/CheckedLine.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "link/download/AddressFields.h"
#include "link/download/DownloadMessages.h"
#include "link/download/FunctionCodeRewrite.h"
#include "link/download/FunctionDisplayName.h"
#include "platform/serial/SerialPort.h"

namespace {

// A fault on one record is repeated at once this many times; the next one gives the record up.
constexpr int RepeatsPerRecord = 5;
// Silent attempts of one record that are answered with a reconnect.
constexpr int Reconnects = 2;
// Waited twice per reconnect, once with the port closed and once after it opens, so a silent
// attempt adds at least a second.
constexpr int ReconnectPauseMs = 500;

// Kinds are matched on two characters: "F;" passes, while "F1" is refused although its letter is
// known.
bool IsRecordLineKind(const QString &line)
{
    static const char *const kinds[] = {"P;", "P2", "P3", "X;", "X#", "D;", "V;", "F;", "A;"};
    for (const char *kind : kinds) {
        if (line.startsWith(QLatin1String(kind)))
            return true;
    }
    return false;
}

// A kind outside 1 to 4 hands back the previous title, so the last recognised one stays in force.
QString AutoTestTitle(int kind, const QString &previous)
{
    switch (kind) {
    case 1: return QStringLiteral("AUTO TT");
    case 2: return QStringLiteral("AUTO TN (rcd)");
    case 3: return QStringLiteral("AUTO TN");
    case 4: return QStringLiteral("AUTO IT");
    default: return previous;
    }
}

}

RecordReader::RecordReader(InstrumentLink &link, Settings settings)
    : m_link(link)
    , m_settings(std::move(settings))
{
}

// Record 7 is asked for as "MR1\r7\r" in generations 1 and 2 and as "MR1;7\r" in generation 3. Any
// other generation gives an empty command, which attempt() does not send, so that attempt can only
// wait for a reply.
QByteArray RecordReader::command(int number) const
{
    const QByteArray digits = QByteArray::number(number);
    switch (m_settings.generation) {
    case 1:
    case 2:
        return "MR1\r" + digits + '\r';
    case 3:
        return "MR1;" + digits + '\r';
    default:
        return {};
    }
}

// A level whose number is 0 is unused and needs no type. With the numbers 4, 0 and 2, only levels
// 1 and 3 must have type columns that convert.
bool RecordReader::addressTypesConvert(const QString &line) const
{
    if (!m_settings.typeColumnsRead || !line.startsWith(QLatin1String("P;")))
        return true;
    std::array<int, 3> numbers{};
    const int read = ReadFixedColumnNumbers(line, numbers);
    for (int level = 1; level <= read; ++level) {
        if (numbers[level - 1] != 0 && !FixedColumnType(line, level))
            return false;
    }
    return true;
}

// Field 1 says how many further lines the reply has and field 3 selects the title. The fields
// "A;4;0;2;" raise an expectation of 3 lines to 7 and choose "AUTO TN (rcd)"; without the last
// semicolon the 2 would be ignored.
void RecordReader::takeAutoLine(const QString &line, TItem_PELOV &record, int &expectedLines)
{
    record.AutoLine = line;
    const QStringList fields = line.split(QLatin1Char(';'));
    // Only ";"-terminated fields count.
    auto field = [&fields](int k) { return k + 1 < fields.size() ? NumberField(fields.at(k)) : std::nullopt; };
    // Only 1 to 999 is added, so the target never moves down here. That matters because the loop
    // in attempt() compares for equality and would run past a target below the lines already read.
    if (const std::optional<int> more = field(1); more && *more > 0 && *more < 1000)
        expectedLines += *more;
    if (const std::optional<int> kind = field(3))
        m_autoTitle = AutoTestTitle(*kind, m_autoTitle);
}

// Code and subcode are taken from the rewritten line, so the name belongs to the stored text and
// not to what the instrument sent. With several result lines the last one that has both numbers
// sets the name, until read() replaces it with a title for the whole sequence.
void RecordReader::takeResultLine(const QString &line, TItem_PELOV &record)
{
    const QString rewritten = RewriteFunctionCode(line, m_settings.familyCode);
    record.RecordLines.append(rewritten + QLatin1Char(';'));
    const QStringList fields = rewritten.split(QLatin1Char(';'));
    const std::optional<int> code = fields.size() > 1 ? NumberField(fields.at(1)) : std::nullopt;
    const std::optional<int> subCode = fields.size() > 2 ? NumberField(fields.at(2)) : std::nullopt;
    if (code && subCode)
        record.ItemName = FunctionDisplayName(*code, *subCode);
}

// The kind is tested before the checksum, so an unknown line counts as a bad line and only a known
// kind can be a checksum fault; read() counts the two separately. A line of a known kind that this
// generation does not use, such as "X;" in generation 3, is accepted and counted but not stored.
RecordReader::Attempt RecordReader::examine(const QString &line, TItem_PELOV &record, int &expectedLines)
{
    if (line.startsWith(QLatin1String("SER2")) || !IsRecordLineKind(line))
        return Attempt::BadLine;
    if (!CheckedLineIsGood(line))
        return Attempt::CrcFault;
    const QChar kind = line.at(0);
    const bool generation3 = m_settings.generation == 3;
    if (kind == QLatin1Char('P')) {
        if (!addressTypesConvert(line))
            return Attempt::BadLine;
        record.AddressLine = line;
    } else if (kind == QLatin1Char(generation3 ? 'D' : 'X')) {
        record.ResLine = line;
    } else if (generation3 && kind == QLatin1Char('V')) {
        // The version line makes the reply four lines long instead of three, itself included.
        expectedLines = 4;
        // The digit is the third character, so "V;2" gives version 2. QChar::isDigit also accepts
        // digits of other scripts, hence the limit to ASCII. Without a digit the 1 set by
        // attempt() stays.
        if (line.size() > 2 && line.at(2).isDigit() && line.at(2).unicode() < 128)
            record.ProtVer = line.at(2).digitValue();
    } else if (kind == QLatin1Char('A')) {
        takeAutoLine(line, record, expectedLines);
    } else if (kind == QLatin1Char('F')) {
        takeResultLine(line, record);
    }
    return Attempt::Complete;
}

RecordReader::Attempt RecordReader::attempt(int number, TItem_PELOV &record)
{
    LinkHost &host = m_link.host();
    // A repeat gets the same record object. Lines left from the failed attempt would be stored
    // twice, and read() would then take a single result for an automatic sequence.
    record.RecordLines.clear();
    // The rest of an answer that was broken off must go before the new request, or its lines would
    // be taken for the new answer.
    m_link.port().purgeBoth();
    host.processMessages();
    const QByteArray request = command(number);
    if (!request.isEmpty())
        m_link.writeText(request);
    host.processMessages();
    int expectedLines = 3;
    int linesRead = 0;
    int busyLines = 0;
    record.ProtVer = 1;
    while (linesRead != expectedLines) {
        QString line;
        if (!m_link.ReadReplyLine(line, LinkTiming::LineLong))
            return Attempt::TimedOut;
        if (line.startsWith(QLatin1Char('%'))) {
            // Busy: the record's answer comes later, its wait starts again. Asking
            // again now would take that late answer for the next record.
            host.processMessages();
            // Cancel during a busy wait leaves as a timeout, which is why read() returns false for
            // it and does not keep the unfinished record.
            if (host.cancelRequested() || ++busyLines > LinkTiming::MaxBusyLines)
                return Attempt::TimedOut;
            continue;
        }
        busyLines = 0;
        ++linesRead;
        const Attempt result = examine(line, record, expectedLines);
        if (result != Attempt::Complete)
            return result;
    }
    return Attempt::Complete;
}

bool RecordReader::reconnect()
{
    SerialPort &port = m_link.port();
    port.close();
    m_link.pause(ReconnectPauseMs);
    if (port.open() != SerialOpenError::None)
        return false;
    m_link.pause(ReconnectPauseMs);
    return true;
}

// The number advances only after a record is appended, so a reconnect asks for the same record
// again, with a new record object and fresh fault counters. Silent attempts are counted across
// those rounds: two in a row are answered with a reconnect, the third ends the loop.
bool RecordReader::read(int count, QList<TItem_PELOV> &records)
{
    LinkHost &host = m_link.host();
    records.clear();
    m_givenUp = 0;
    QList<TItem_PELOV> read;
    bool result = true;
    int reconnects = 0;
    int number = 1;
    while (number <= count) {
        TItem_PELOV record;
        int badLines = 0;
        int crcFaults = 0;
        Attempt outcome;
        // Faults on this record are asked again at once; the sixth gives it up.
        for (;;) {
            outcome = attempt(number, record);
            int *counter = outcome == Attempt::BadLine ? &badLines : outcome == Attempt::CrcFault ? &crcFaults : nullptr;
            if (!counter)
                break;
            if (++*counter <= RepeatsPerRecord)
                continue;
            // The empty address marks the record for removal after the loop. Reporting it as
            // complete lets the loop go on to the next number instead of ending the download over
            // one damaged record.
            record.AddressLine.clear();
            ++m_givenUp;
            outcome = Attempt::Complete;
            break;
        }
        const bool timedOut = outcome == Attempt::TimedOut;
        // More than one result line means an automatic sequence, whose title replaces the name of
        // the single function. Only families 80 to 83, 85 and 86 use the title taken from the "A;"
        // line.
        if (record.RecordLines.size() > 1) {
            const std::optional<int> family = NumberField(m_settings.familyCode);
            if (family == 73)
                record.ItemName = QStringLiteral("AUTO SEQUENCE");
            else if (family && ((*family >= 80 && *family <= 83) || *family == 85 || *family == 86))
                record.ItemName = m_autoTitle;
            else
                record.ItemName = QStringLiteral("AUTOTEST");
        }
        if (!timedOut && count > 0)
            host.setGauge(int(RoundHalfEven(100.0 / count * number)));
        host.processMessages();
        // The instrument is told to stop before the warning box opens. A record that was complete
        // when Cancel was seen is kept, and the result then stays true.
        if (host.cancelRequested()) {
            m_link.writeText(QByteArrayLiteral("-\r"));
            host.processMessages();
            WarnDownloadNotComplete();
            if (timedOut)
                result = false;
            else
                read.append(record);
            break;
        }
        if (timedOut) {
            ++reconnects;
            if (reconnects > Reconnects || !reconnect()) {
                result = false;
                break;
            }
            continue;
        }
        // Any answered record, even one given up, restores the full number of reconnects.
        reconnects = 0;
        read.append(record);
        ++number;
    }

    // Given-up records are known by their cleared address.
    for (const TItem_PELOV &record : std::as_const(read)) {
        if (m_givenUp == 0 || !record.AddressLine.isEmpty())
            records.append(record);
    }
    if (m_givenUp > 0)
        ReportCorruptedMeasurements(m_givenUp);
    return result;
}

void RecordReader::ReportCorruptedMeasurements(int count)
{
    UserMessages::information(QStringLiteral("Recognised   ") + QString::number(count)
                              + QStringLiteral("  corrupted measurements !"));
}
