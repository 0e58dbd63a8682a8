/*
 * Searches ports and rates for an instrument that answers a ready request. AutoFindPort runs two
 * passes over the groups; searchGroup walks the ports, searchRates the rates, probeWindow repeats
 * the request and pollAnswer judges what comes back. An outcome other than NotFound passes
 * straight up through these loops and ends the search. The search moves the shared ComPortChoice
 * as it goes, so a find leaves it at the right place and reportResult has to restore it otherwise.
 * probeWindow sets m_found together with the link's ReplyReceived, and the final steps rely on
 * both.
 */
#include "link/PortAutoFinder.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/ComPortChoice.h"
#include "link/InstrumentIdentity.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "link/ModelTable.h"
#include "link/PortList.h"
#include "platform/serial/SerialPort.h"

using namespace LinkTiming;

namespace {

// Order in which the groups are tried within each pass.
const char *const kGroups = "ABC";

// The search's groups A, B and C are the link's families 'A', 'E' and 'C'.
char familyOf(char group)
{
    return group == 'B' ? 'E' : group;
}

QString probeLogLine(char group)
{
    switch (group) {
    case 'A':
        return QStringLiteral("MRD #13");
    case 'B':
        return QStringLiteral("  MRD");
    default:
        return QStringLiteral("  P");
    }
}

// Compares with the table's model id, not with the model text that an instrument reports.
bool modelInFamily(const QString &modelId, ModelTable::Probe probe)
{
    for (const ModelTable::Row &row : ModelTable::rows()) {
        if (row.probe == probe && modelId == QLatin1String(row.modelId))
            return true;
    }
    return false;
}

}

PortAutoFinder::PortAutoFinder(InstrumentLink &link, ComPortChoice &choice, PortLister listPorts)
    : m_link(link)
    , m_choice(choice)
    , m_listPorts(listPorts ? std::move(listPorts) : PortLister(&PortList::availablePorts))
{
}

// Narrows the search to the groups that suit the model checked in the menu; "AutoFind" admits all
// three. A target that no group admits sends no request at all, and the search ends as not found.
bool PortAutoFinder::groupTakesPart(char group, const QString &target) const
{
    if (target == QLatin1String("AutoFind"))
        return true;
    switch (group) {
    case 'A':
        return target != QLatin1String("R0418") && modelInFamily(target, ModelTable::Probe::Text);
    case 'B':
        return modelInFamily(target, ModelTable::Probe::Binary);
    default:
        return target == QLatin1String("PO8343");
    }
}

void PortAutoFinder::closeQuietly()
{
    m_link.port().close();
}

// The step tells who asked: 1 is searchGroup, 2 searchRates, 3 probeWindow. "SUCCESS_1A" in the
// log thus means that searchGroup opened the port for group A. A port that is already open returns
// true without a log line.
bool PortAutoFinder::openLogged(int step, char group)
{
    SerialPort &port = m_link.port();
    if (port.isOpen())
        return true;
    const bool opened = port.open() == SerialOpenError::None;
    m_log.append(QStringLiteral("COM:%1 / BR:%2   %3%4%5")
                     .arg(port.portName())
                     .arg(port.baudRate())
                     .arg(opened ? QStringLiteral("SUCCESS_") : QStringLiteral("EXCEPT_"))
                     .arg(step)
                     .arg(QLatin1Char(group)));
    return opened;
}

// Group A is read line by line, the other groups by the number of bytes waiting. NotFound means
// only that this poll brought no match; the caller goes on polling until the try's time is up or
// tryOver is set.
PortAutoFinder::Outcome PortAutoFinder::pollAnswer(char group, qint64 &tryStart, bool &tryOver)
{
    SerialPort &port = m_link.port();
    if (group == 'A') {
        m_link.ReplyText.clear();
        QByteArray line;
        if (!m_link.ReadReplyLine(line, LineShort)) {
            // Silence ends the try early, so that probeWindow can send the request again.
            tryOver = true;
            return Outcome::NotFound;
        }
        if (line.startsWith('%')) {
            // A line beginning with "%" restarts the try's clock. A run of such lines can hold the
            // inner loop of probeWindow beyond its usual time, so the cancel flag has to be
            // checked here too.
            tryStart = m_link.now();
            return CancelAutoFind ? Outcome::Stopped : Outcome::NotFound;
        }
        if (line.size() < 3)
            return Outcome::NotFound;
        m_link.ReplyText = line.left(3);
        m_log.append(QStringLiteral("   ") + QString::fromLatin1(m_link.ReplyText));
        return m_link.ReplyText == "SER" ? Outcome::Found : Outcome::NotFound;
    }
    // Group B waits until two more bytes have followed its "SER"; group C needs a single byte.
    const int needed = group == 'B' ? 5 : 1;
    if (port.inputCount() < needed) {
        port.waitForInput(PollWaitMs);
        return Outcome::NotFound;
    }
    // Everything waiting is taken out, and only the beginning is compared. An answer with stray
    // bytes in front is therefore dropped whole, and a later one has to match from its first byte.
    m_link.ReplyText = port.readAll().left(group == 'B' ? 3 : 1);
    m_log.append(QString::fromLatin1(m_link.ReplyText));
    return m_link.ReplyText == (group == 'B' ? "SER" : "E") ? Outcome::Found : Outcome::NotFound;
}

// Sends the ready request again and again until the window has run out. The window's clock starts
// before the port is opened, so a slow opening leaves less time for requests.
PortAutoFinder::Outcome PortAutoFinder::probeWindow(char group)
{
    SerialPort &port = m_link.port();
    LinkHost &host = m_link.host();
    const qint64 windowStart = m_link.now();
    port.purgeBoth();
    if (!openLogged(3, group))
        return Outcome::NotFound;
    m_link.ReplyText.clear();
    while (m_link.now() - windowStart < AutoFindWindowMs) {
        // Clears what is left of an earlier try, so that late bytes are not mixed with the answer
        // to the new request.
        port.purgeBoth();
        if (group != 'A')
            host.processMessages();
        m_link.writeText(InstrumentLink::readyRequest(familyOf(group)));
        host.processMessages();
        m_log.append(probeLogLine(group));
        // Checked right after processMessages, which gives a click on Cancel the chance to set the
        // flag.
        if (CancelAutoFind)
            return Outcome::Stopped;
        m_link.ReplyReceived = false;
        qint64 tryStart = m_link.now();
        bool tryOver = false;
        // The window's time is checked only between tries, so a try begun just before its end
        // still runs in full.
        while (!tryOver && m_link.now() - tryStart < AutoFindTryMs) {
            const Outcome outcome = pollAnswer(group, tryStart, tryOver);
            if (outcome == Outcome::Stopped)
                return outcome;
            if (outcome == Outcome::Found) {
                m_link.ReplyReceived = true;
                m_found = group;
                if (group == 'B')
                    m_link.pause(200);
                return outcome;
            }
        }
    }
    return Outcome::NotFound;
}

PortAutoFinder::Outcome PortAutoFinder::searchRates(char group, int pass, int portIndex)
{
    LinkHost &host = m_link.host();
    // Pass 1 has equal limits and runs once at the chosen rate. Pass 2 counts down from the last
    // rate index to 0.
    const int firstRate = pass == 1 ? m_choice.baudIndex() : ComPortChoice::BaudRateCount - 1;
    const int lastRate = pass == 1 ? m_choice.baudIndex() : 0;
    for (int rate = firstRate; rate >= lastRate; --rate) {
        host.processMessages();
        if (pass == 2) {
            // The port has to be closed before the rate changes; otherwise openLogged would find
            // it open and return without opening it again.
            closeQuietly();
            host.processMessages();
            m_choice.select(portIndex);
            m_choice.setBaudIndex(rate);
            m_choice.ApplyPortSettings(m_link);
            host.processMessages();
        }
        m_link.pause(group == 'C' ? 400 : 200);
        if (!openLogged(2, group)) {
            if (CancelAutoFind)
                return Outcome::Stopped;
            // In pass 1 there is no other rate to try, so the group ends here; pass 2 goes on with
            // the next rate.
            if (pass == 1)
                return Outcome::NotFound;
            continue;
        }
        host.processMessages();
        const Outcome outcome = probeWindow(group);
        // A find returns before closeQuietly, so the port stays open for identifyFound to continue
        // the conversation.
        if (outcome != Outcome::NotFound)
            return outcome;
        if (CancelAutoFind)
            return Outcome::Stopped;
        host.processMessages();
        closeQuietly();
        host.processMessages();
    }
    return Outcome::NotFound;
}

// Pass 1 makes one round with the port and rate of the choice and leaves both unchanged, so each
// group starts from the user's setting. Pass 2 selects every listed port in turn; an empty list
// gives no round and NotFound.
PortAutoFinder::Outcome PortAutoFinder::searchGroup(char group, int pass)
{
    LinkHost &host = m_link.host();
    const int portCount = pass == 1 ? 1 : static_cast<int>(m_choice.ports().size());
    for (int portIndex = 0; portIndex < portCount; ++portIndex) {
        if (pass == 2) {
            closeQuietly();
            host.processMessages();
            m_choice.select(portIndex);
            m_choice.setBaudIndex(0);
        }
        m_choice.ApplyPortSettings(m_link);
        host.processMessages();
        m_link.pause(200);
        // This trial opening lets pass 2 skip a port that cannot be opened after one attempt,
        // instead of failing once for each rate.
        if (!openLogged(1, group)) {
            if (CancelAutoFind)
                return Outcome::Stopped;
            if (pass == 1)
                return Outcome::NotFound;
            continue;
        }
        const Outcome outcome = searchRates(group, pass, portIndex);
        if (outcome != Outcome::NotFound)
            return outcome;
    }
    return Outcome::NotFound;
}

// Talks to the instrument over the port that the search left open, then disconnects with the
// letter of the link's family, 'E' for group B. It also runs when nothing was found, because the
// default branch closes the port.
void PortAutoFinder::identifyFound()
{
    LinkHost &host = m_link.host();
    InstrumentIdentity identity(m_link);
    auto take = [&](ModelTable::Probe probe) {
        const QString reported = host.instrumentData().Model;
        // A reported model without a matching row leaves the checked model, the generation and the
        // label as they were.
        if (const ModelTable::Row *row = ModelTable::recognisedBySearch(reported, probe)) {
            host.checkModel(QString::fromLatin1(row->modelId));
            host.setProtocolGeneration(row->generation);
            const QString label = ModelTable::searchLabel(reported);
            m_label = label.isEmpty() ? host.checkedModelCaption() : label;
        }
    };
    switch (m_found) {
    case 'A':
        if (identity.ReadTextHeader())
            take(ModelTable::Probe::Text);
        m_link.DisconnectInstrument('A');
        break;
    case 'B':
        if (host.applicationKey().startsWith(QLatin1String("Sorlimax")))
            host.checkModel(QStringLiteral("VQ2810"));
        if (identity.ReadBinaryHeader(false))
            take(ModelTable::Probe::Binary);
        m_link.DisconnectInstrument('E');
        break;
    case 'C':
        // Group C reads no header here, so the checked model stays and m_label remains empty.
        m_link.writeText(QByteArrayLiteral("u"));
        host.processMessages();
        m_link.DisconnectInstrument('C');
        break;
    default:
        closeQuietly();
        break;
    }
}

void PortAutoFinder::reportResult(const QString &rememberedPort, int rememberedBaud)
{
    if (m_link.ReplyReceived && m_found != 0) {
        UserMessages::information(LangText(QStringLiteral("rgComPort_10")) + QStringLiteral(":  ") + m_choice.selectedPort()
                                  + QStringLiteral("\n\r\n\r") + LangText(QStringLiteral("rgBaudRate_15"))
                                  + QStringLiteral(":  ") + QString::number(ComPortChoice::baudRate(m_choice.baudIndex()))
                                  + QStringLiteral("\n\r"));
    } else {
        // The remembered port is looked up by name, since the search has moved the index. If it is
        // not in the list, the first port is taken, or -1 when the list is empty.
        if (!m_choice.selectPort(rememberedPort))
            m_choice.select(m_choice.ports().isEmpty() ? -1 : 0);
        m_choice.setBaudIndex(rememberedBaud);
        m_choice.ApplyPortSettings(m_link);
        // A cancelled search restores the choice without a message.
        if (!CancelAutoFind)
            UserMessages::information(LangText(QStringLiteral("msgConnectError_35")));
    }
    m_choice.ApplyPortSettings(m_link);
}

bool PortAutoFinder::AutoFindPort()
{
    LinkHost &host = m_link.host();
    host.setBusyCursor(true);
    host.processMessages();
    m_choice.FillComPortList(m_listPorts());
    // Remembered after the list is refilled, so that the name and rate belong to the choice the
    // search starts from.
    const QString rememberedPort = m_choice.selectedPort();
    const int rememberedBaud = m_choice.baudIndex();
    CancelAutoFind = false;
    m_found = 0;
    m_label.clear();
    m_log.clear();
    m_link.ReplyReceived = false;
    QString target = host.checkedModelId();
    if (target.isEmpty())
        target = QStringLiteral("AutoFind");

    Outcome outcome = Outcome::NotFound;
    // All groups get their quick try at the current port and rate before the long pass over every
    // port begins.
    for (int pass = 1; pass <= 2 && outcome == Outcome::NotFound; ++pass) {
        for (const char *group = kGroups; *group && outcome == Outcome::NotFound; ++group) {
            if (groupTakesPart(*group, target))
                outcome = searchGroup(*group, pass);
        }
    }
    if (outcome != Outcome::Found)
        m_found = 0;
    identifyFound();

    host.processMessages();
    reportResult(rememberedPort, rememberedBaud);
    host.setBusyCursor(false);
    return m_link.ReplyReceived && m_found != 0;
}
