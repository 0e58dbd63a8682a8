/*
 * Sends short text commands and reads the answer line by line. Most count queries parse one line
 * as a number and then read on to the "SER" line, so that the rest of the answer does not reach
 * the next exchange. Corrupt numbers are reported to the user here, while a failed end wait shows
 * in the return value alone.
 */
#include "link/TextQueries.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "platform/WholeNumber.h"

using namespace LinkTiming;

namespace {

void reportCorruptData()
{
    UserMessages::information(LangText(QStringLiteral("msgDataCorrupt_35")));
}

}

TextQueries::TextQueries(InstrumentLink &link)
    : m_link(link)
{
}

QByteArray TextQueries::commandWithNumber(const char *command, int n, bool generation3Only) const
{
    const QByteArray number = QByteArray::number(n);
    // For "MPR" and 7, generations 1 and 2 give "MPR\r7\r" and generation 3 gives "MPR;7\r".
    switch (m_link.host().protocolGeneration()) {
    case 1:
    case 2:
        if (generation3Only)
            return {};
        return QByteArray(command) + '\r' + number + '\r';
    case 3:
        return QByteArray(command) + ';' + number + '\r';
    default:
        return {};
    }
}

void TextQueries::send(const QByteArray &command)
{
    // An empty command is not written, yet ReadStructRecord and SendCommandMPR still go on to wait
    // for an answer.
    if (!command.isEmpty())
        m_link.writeText(command);
    m_link.host().processMessages();
}

bool TextQueries::WaitForStatusLine()
{
    for (int examined = 0; examined < 5; ++examined) {
        QByteArray line;
        // The result is ignored, so a read that times out uses up one of the five lines; a silent
        // instrument costs six waits in all.
        m_link.ReadReplyLine(line, LineShort);
        if (line.startsWith("SER"))
            return true;
    }
    QByteArray sixth;
    m_link.ReadReplyLine(sixth, LineShort);
    return false;
}

bool TextQueries::readCountLine(int &count, double factor, bool silentWhenNoLine)
{
    QByteArray line;
    const bool came = m_link.ReadReplyLine(line, factor);
    // Silence is forgiven only when nothing at all arrived. A line that broke off is still parsed
    // and may be reported as corrupt.
    if (!came && silentWhenNoLine && line.isEmpty())
        return false;
    const auto number = ParseWholeNumber(QString::fromLatin1(line));
    if (!number) {
        reportCorruptData();
        return false;
    }
    count = *number;
    return true;
}

bool TextQueries::ReadStructureCount(int &count)
{
    send("MNS\r");
    m_link.pause(200);
    const bool ok = readCountLine(count, LineLong, false);
    QByteArray ignored;
    // Read even when the count was bad, so that the second line does not become the answer to the
    // next command.
    m_link.ReadReplyLine(ignored, LineLong);
    return ok;
}

bool TextQueries::ReadRecordCountText(int &count)
{
    send("MNU\r");
    if (!readCountLine(count, LineLong, false))
        return false;
    return WaitForStatusLine();
}

bool TextQueries::ReadPvModuleCount(int &count)
{
    send("MNM\r");
    QByteArray line;
    if (!m_link.ReadReplyLine(line, LineShort) && line.isEmpty())
        return false;
    const qsizetype semicolon = line.indexOf(';');
    // "12;3" gives 12; a line without a semicolon counts as corrupt.
    const auto number = semicolon < 0 ? std::nullopt : ParseWholeNumber(QString::fromLatin1(line.left(semicolon)));
    if (!number) {
        reportCorruptData();
        return false;
    }
    // Set before the end wait, so count may have changed even when the method returns false.
    count = *number;
    return WaitForStatusLine();
}

bool TextQueries::ReadStructRecordCount(int &count)
{
    send("MNN\r");
    if (!readCountLine(count, LineLong, true))
        return false;
    return WaitForStatusLine();
}

bool TextQueries::ReadStructRecord(int n, QString &line)
{
    send(commandWithNumber("MN1", n));
    line.clear();
    return m_link.ReadReplyLine(line, LineLong);
}

void TextQueries::SendCommandMPR(int n)
{
    send(commandWithNumber("MPR", n));
    WaitForStatusLine();
}

void TextQueries::SendCommandMFM(int n)
{
    send(commandWithNumber("MFM", n, true));
}
