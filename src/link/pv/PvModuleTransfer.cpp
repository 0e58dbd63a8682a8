/*
 * Runs the dialogue with the instrument for fetching and replacing its module list. Both receive
 * and send first connect and check the identity through connectToPvModel, then exchange commands
 * and reply lines over the shared link, and leave through a scope guard that calls endConnection
 * on each way out. Receiving asks for the modules one by one, repeating damaged answers and
 * reopening the port after time-outs. Sending clears the instrument's list before the first module
 * goes out, so a failure after that point leaves it incomplete. Outcomes are reported to the user
 * here, and the callers get only true or false.
 */
#include "link/pv/PvModuleTransfer.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "common/ValueText.h"
#include "link/ChangedNames.h"
#include "link/CheckedLine.h"
#include "link/InstrumentIdentity.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "link/StatusLine.h"
#include "link/TextQueries.h"
#include "link/pv/PvModuleLines.h"
#include "platform/serial/SerialPort.h"

#include <QScopeGuard>

namespace {

constexpr int MaxCrcRepeats = 5;
// Time-outs tolerated before a module is finished; the fourth one ends the transfer.
constexpr int MaxReconnects = 3;
constexpr int ModuleEndLines = 6;
constexpr int ReconnectPauseMs = 500;
constexpr int ModuleLinePauseMs = 200;
constexpr const char *MemoryFullCode = "99";

void inform(const char *key)
{
    UserMessages::information(LangText(QString::fromLatin1(key)));
}

// The reported identity belongs to the chosen PV model.
bool IdentityFitsPvModel(const TInstrumentData &data, const QString &modelId)
{
    const bool family = data.FamilyCode == QLatin1String("70") || data.FamilyCode == QLatin1String("72");
    // The chosen id has no space while the reported model has one, so "VQ2718" pairs with "VQ
    // 2718"; the two are compared pair by pair.
    const bool model = (modelId == QLatin1String("VQ2718") && data.Model == QLatin1String("VQ 2718"))
        || (modelId == QLatin1String("VQ2719") && data.Model == QLatin1String("VQ 2719"));
    return family && model;
}

}

PvModuleTransfer::PvModuleTransfer(InstrumentLink &link)
    : m_link(link)
{
}

bool PvModuleTransfer::IsPvModel(const QString &modelId)
{
    return modelId == QLatin1String("VQ2718") || modelId == QLatin1String("VQ2719");
}

bool PvModuleTransfer::connectToPvModel(QString &modelId)
{
    InstrumentIdentity identity(m_link);
    identity.SelectedModelId(modelId);
    // The model is tested first, so that for any other model no connection is attempted and
    // endConnection only has the port to close.
    if (!IsPvModel(modelId) || !m_link.ConnectInstrument('A'))
        return false;
    if (!identity.ReadTextHeader()) {
        m_link.DisconnectInstrument('A');
        inform("msgConnectError_35");
        return false;
    }
    // The connection is left open on a mismatch; the caller's guard ends it.
    if (!IdentityFitsPvModel(m_link.host().instrumentData(), modelId)) {
        inform("msgConnectError_35");
        return false;
    }
    return true;
}

void PvModuleTransfer::endConnection(const QString &modelId)
{
    m_link.host().setBusyCursor(false);
    // Must take the same branch as connectToPvModel: only a PV model went through
    // ConnectInstrument and needs its counterpart.
    if (IsPvModel(modelId))
        m_link.DisconnectInstrument('A');
    else
        m_link.port().close();
}

bool PvModuleTransfer::receive(PvModuleList &modules)
{
    QString modelId;
    // Captures modelId by reference, because connectToPvModel fills it only later and
    // endConnection needs the value at exit.
    const auto end = qScopeGuard([&] { endConnection(modelId); });
    try {
        if (!connectToPvModel(modelId))
            return false;
        LinkHost &host = m_link.host();
        host.processMessages();
        host.setBusyCursor(true);
        int count = 0;
        if (!TextQueries(m_link).ReadPvModuleCount(count)) {
            inform("msgCommunFail_35");
            return false;
        }
        // An instrument without modules counts as nothing received: the caller's list stays as it
        // is and no message appears.
        if (count <= 0)
            return false;
        host.processMessages();
        // Received into a separate list, so that a transfer that breaks off leaves the caller's
        // list untouched.
        PvModuleList received;
        if (!ReceivePvModules(qMin(count, MaxInstrModules), received)) {
            inform("msgCommunFail_35");
            return false;
        }
        for (TPV_Modul &module : received)
            ParsePvModuleLine(module);
        modules = received;
        inform("msgSuccesExec_35");
        return true;
    } catch (...) {
        // An exception ends like a failure but without a message; the guard still closes the
        // connection.
        return false;
    }
}

// Consumes what follows a module line, so that the next request does not read leftovers as its
// answer. It stops at a line beginning with "SER", at a time-out or after six lines.
void PvModuleTransfer::readModuleEnd()
{
    for (int i = 0; i < ModuleEndLines; ++i) {
        QString line;
        if (!m_link.ReadReplyLine(line, LinkTiming::LineShort) || (i < ModuleEndLines - 1 && line.startsWith(QLatin1String("SER"))))
            return;
    }
}

bool PvModuleTransfer::ReceivePvModules(int n, PvModuleList &modules)
{
    // One slot per requested module; a slot whose RawLine stays empty marks a module that was not
    // stored.
    modules = PvModuleList(n);
    LinkHost &host = m_link.host();
    int i = 1;
    int reconnects = 0;
    int corrupted = 0;
    int crcRepeats = 0;
    bool result = true;
    for (;;) {
        // Set again on each pass, so a time-out that a later attempt makes good does not count as
        // failure; only leaving the loop right after one keeps false.
        result = true;
        host.processMessages();
        m_link.writeText(QStringLiteral("MM1;%1\r").arg(i));
        host.processMessages();
        QString line;
        bool advance = true;
        if (!m_link.ReadReplyLine(line, LinkTiming::LineLong)) {
            result = false;
            if (++reconnects > MaxReconnects)
                break;
            // Reopens the port with a pause on either side, then asks for the same module again,
            // since i has not moved.
            m_link.port().close();
            m_link.pause(ReconnectPauseMs);
            if (!m_link.openPortOrReport())
                break;
            m_link.pause(ReconnectPauseMs);
            continue;
        }
        // This answer is itself a status line, so there are no closing lines to read; the module
        // counts as corrupted and the loop goes on to the next.
        if (line.startsWith(QLatin1String("SER2"))) {
            ++corrupted;
        } else if (!CheckedLineIsGood(line)) {
            // The rest of the answer goes too, so that the repeat's answer is read, not this one's status.
            readModuleEnd();
            if (++crcRepeats <= MaxCrcRepeats) {
                // Keeps i, so the same module is requested once more; when the repeats are used
                // up, it counts as corrupted and is passed over.
                advance = false;
            } else {
                crcRepeats = 0;
                ++corrupted;
            }
        } else {
            if (line.startsWith(QLatin1Char('M')))
                modules[i - 1].RawLine = line;
            readModuleEnd();
        }
        if (!advance)
            continue;
        // Reached only when a module is finished, whether stored or given up, so the reconnect
        // limit starts afresh for the next one.
        reconnects = 0;
        if (i == n)
            break;
        ++i;
    }
    if (corrupted > 0) {
        // Closes the gaps: if only module 2 of 5 is corrupted, modules 1, 3, 4 and 5 remain in
        // that order.
        RemoveEmptyModules(modules);
        UserMessages::information(QStringLiteral("Recognised   %1  corrupted modules !").arg(corrupted));
    }
    return result;
}

bool PvModuleTransfer::send(const PvModuleList &modules)
{
    QString modelId;
    const auto end = qScopeGuard([&] { endConnection(modelId); });
    try {
        if (!connectToPvModel(modelId))
            return false;
        m_link.host().setBusyCursor(true);
        m_link.writeText(QByteArray("MCP\r"));
        QString line;
        if (!m_link.ReadReplyLine(line, LinkTiming::LineShort)) {
            m_link.DisconnectInstrument('A');
            inform("msgCommunFail_35");
            return false;
        }
        const StatusLine status = StatusLine::of(line);
        // A reply that is no status line is a communication failure, while a status other than
        // success carries a code that is shown instead.
        if (!status.isStatus) {
            inform("msgCommunFail_35");
            return false;
        }
        if (!status.isSuccess()) {
            ShowInstrumentErrorCode(status.code);
            return false;
        }
        const bool sent = SendPvModules(modules);
        if (sent && IsPvModel(m_link.host().checkedModelId())) {
            ChangedNames changed;
            // The line carries the name as FramedFieldText returns it, so each original is noted
            // beside the sent form for the user to be told of differences.
            for (const TPV_Modul &module : modules)
                changed.note(module.Name, FramedFieldText(module.Name));
            if (!changed.isEmpty())
                UserMessages::information(changed.messageLines());
        }
        inform(sent ? "msgSuccesExec_35" : "msgCommunFail_35");
        return sent;
    } catch (...) {
        return false;
    }
}

bool PvModuleTransfer::SendPvModules(const PvModuleList &modules)
{
    // Another model is sent nothing, and this counts as success.
    if (!IsPvModel(m_link.host().checkedModelId()))
        return true;
    for (qsizetype k = 0; k < modules.size(); ++k) {
        // Each module takes two writes, its number counted from 1 and then its line after a pause,
        // but only one reply is read, after the second.
        m_link.writeText(QStringLiteral("MAM;%1\r").arg(k + 1));
        m_link.host().processMessages();
        m_link.pause(ModuleLinePauseMs);
        m_link.writeText(PvModuleLine(modules.at(k)) + QLatin1Char('\r'));
        QString line;
        if (!m_link.ReadReplyLine(line, LinkTiming::LineVeryLong))
            return false;
        const StatusLine status = StatusLine::of(line);
        if (status.isSuccess())
            continue;
        if (status.code == QLatin1String(MemoryFullCode))
            inform("msgMemoryFull_35");
        else
            ShowInstrumentErrorCode(status.code);
        // The first refusal ends the transfer; the modules after it are not sent.
        return false;
    }
    return true;
}
