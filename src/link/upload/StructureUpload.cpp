/*
 * Runs one upload from the document's tree to the instrument: the chosen model picks a group, and
 * the group decides whether items travel as single lines or as a multi-line exchange. Both ways
 * meet in uploadStep, which walks the tree through UploadStructure and sends each item that is not
 * a measurement through sendItem. The host's cancel flag is shared by more than the Cancel button:
 * a full memory and refused items set it too, and the closing messages depend on it. A scope guard
 * in the command ends the connection and clears that flag on the way out.
 */
#include "link/upload/StructureUpload.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "common/UserMessages.h"
#include "common/ValueText.h"
#include "document/StructureDocument.h"
#include "link/InstrumentIdentity.h"
#include "link/InstrumentLink.h"
#include "link/LinkTiming.h"
#include "link/StatusLine.h"
#include "link/TextQueries.h"
#include "link/download/DownloadHost.h"
#include "platform/WholeNumber.h"
#include "platform/serial/SerialPort.h"

#include <QScopeGuard>

namespace {

constexpr int MaxChildren = 199;
// Repeats after the first sending: with 6, readAcknowledgement reads up to seven replies before it
// gives an item up.
constexpr int MaxRepeats = 6;
constexpr const char *MemoryFullCode = "99";
constexpr int FileModePauseMs = 200;
constexpr int ClosingPauseMs = 300;

void inform(const char *key)
{
    UserMessages::information(LangText(QString::fromLatin1(key)));
}

// Called only with the three- or four-level form, since lineGroup turns None away first.
QString tooDeepText(StructureLineForm form)
{
    const QString count = form == StructureLineForm::FourLevels ? QStringLiteral("four") : QStringLiteral("three");
    return QStringLiteral("\rStructure includes more than %1 levels !    It can not be sent to the instrument !\r").arg(count);
}

}

StructureUpload::StructureUpload(InstrumentLink &link, DownloadHost &host)
    : m_link(link)
    , m_host(host)
{
}

void StructureUpload::SendStructureExecute(StructureDocument *document)
{
    m_document = document;
    m_instrumentIds.clear();
    m_changedNames.clear();
    if (!m_document)
        return;  // no document window: nothing to send
    m_host.updateActionStates();
    m_host.disableTransferButtons();
    QString modelId;
    InstrumentIdentity identity(m_link);
    // Set up before the try block, so these steps run after each return in it and after an
    // exception. The way to end follows m_group, with 'E' for Binary and 'A' for the groups that
    // connect, while Other only closes the port. The cancel flag has to be cleared here: left set,
    // it would stop the next upload after its first sent item.
    const auto endSteps = qScopeGuard([&] {
        if (m_group == UploadGroup::Binary)
            m_link.DisconnectInstrument('E');
        else if (m_group != UploadGroup::Other)
            m_link.DisconnectInstrument('A');
        else
            m_link.port().close();
        m_host.hideTransferWindow();
        m_host.setCancelRequested(false);
        m_host.updateActionStates();
    });
    try {
        identity.SelectedModelId(modelId);
        m_group = UploadGroupOf(modelId);
        // Refused before any connection is tried; the model identifier alone decides.
        if (m_group == UploadGroup::Binary) {
            inform("msgConnectError_35");
            return;
        }
        if (m_group == UploadGroup::Other || !m_link.ConnectInstrument('A'))
            return;
        if (!identity.ReadTextHeader()) {
            m_link.DisconnectInstrument('A');
            inform("msgConnectError_35");
            return;
        }
        // The header just read belongs to the connected instrument, so a different model than the
        // chosen one is stopped before anything is cleared or sent.
        if (!identity.InstrumentFitsModel(modelId)) {
            inform("msgConnectError_35");
            return;
        }
        sendByGroup(m_group);
    } catch (...) {
        // The end steps still run; nothing leaves the command.
    }
}

// ConnectOnly matches neither branch and goes straight to the end steps. The results are dropped
// because no step follows that would depend on them.
void StructureUpload::sendByGroup(UploadGroup group)
{
    if (group == UploadGroup::Dialogue)
        dialogueGroup();
    else if (group == UploadGroup::Line)
        lineGroup();
}

bool StructureUpload::dialogueGroup()
{
    int count = 0;
    if (!TextQueries(m_link).ReadStructureCount(count))
        return false;
    // An empty instrument is not asked about. Otherwise Yes clears first, No sends the items
    // without clearing, and Cancel ends the command.
    if (count > 0) {
        const auto answer = UserMessages::question(LangText(QStringLiteral("msgDeleteStructure_70")),
                                                   QStringLiteral("mbcWarning_20"), true);
        if (answer == UserMessages::Answer::Cancel)
            return false;
        if (answer == UserMessages::Answer::Yes && clearMemory() != Clear::Cleared)
            return false;
    }
    uploadStep(false);
    return true;
}

bool StructureUpload::lineGroup()
{
    // Kept in a member because sendItem needs it later, when it builds each line.
    m_form = LineFormOfLevelCount(m_host.instrumentData().StructLevels);
    if (m_form == StructureLineForm::None) {
        inform("msgStrucNotSendSucces");
        return false;
    }
    if (!lineLimitsAllowUpload(m_form)) {
        inform("msgStrucNotSendSucces");
        return false;
    }
    if (UserMessages::question(LangText(QStringLiteral("msgSendStructure_35")), QStringLiteral("mbcWarning_20"))
        != UserMessages::Answer::Yes)
        return false;
    if (clearMemory() != Clear::Cleared)
        return false;
    uploadStep(true);
    return true;
}

bool StructureUpload::lineLimitsAllowUpload(StructureLineForm form)
{
    StructureTree &tree = m_document->tlTreeList;
    const QList<StructTreeItem *> items = tree.itemsInTreeOrder();
    // Measurement items may lie deeper than the limit, since they are never sent. Index 0 is left
    // out, as in UploadStructure.
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (!IsMeasurementType(items.at(i)->itemData().Type) && items.at(i)->level() > DeepestLevel(form)) {
            UserMessages::information(tooDeepText(form));
            return false;
        }
    }
    // Writes the numbers into the tree's own items. The loop below checks them and StructureLine
    // later sends the same ones, so the tree must not change in between. The 200th non-measurement
    // child of an item gets "200", which is above 199 and refuses the upload; measurement siblings
    // do not use up numbers.
    AssignLevelAddresses(tree.root());
    for (qsizetype i = 1; i < items.size(); ++i) {
        const TStructItemData &data = items.at(i)->itemData();
        if (IsMeasurementType(data.Type))
            continue;
        for (int l = 1; l <= 4; ++l) {
            if (data.LevelAddress[l].toInt() > MaxChildren) {
                UserMessages::information(QStringLiteral("Maximum 199 Childs of any structure Item is allowed!"));
                return false;
            }
        }
    }
    return true;
}

// After the command the instrument may report progress any number of times before a status line
// ends the loop. Success is the only way to Cleared; a missing reply, an error status, an
// unreadable line and a cancel all give Failed, and the callers then send nothing.
StructureUpload::Clear StructureUpload::clearMemory()
{
    m_link.writeText(QByteArray("MCM\r"));
    m_host.processMessages();
    m_host.setGauge(0);
    m_host.setCancelButtonVisible(true);
    m_host.setTransferCaption(LangText(QStringLiteral("msgDeleting_70")));
    m_host.showTransferWindow();
    for (;;) {
        QString line;
        if (!m_link.ReadReplyLine(line, LinkTiming::LineShort)) {
            m_link.DisconnectInstrument('A');
            m_host.hideTransferWindow();
            inform("msgStructNotSent_70");
            return Clear::Failed;
        }
        const StatusLine status = StatusLine::of(line);
        if (status.isStatus) {
            if (status.isSuccess())
                return Clear::Cleared;
            ShowInstrumentErrorCode(status.code);
            m_host.hideTransferWindow();
            inform("msgStructNotSent_70");
            return Clear::Failed;
        }
        // A progress line is '%' and a whole number: "%40" sets the gauge to 40. A line without
        // '%' or without a number after it counts as a communication failure.
        const std::optional<int> percent = line.startsWith(QLatin1Char('%')) ? ParseWholeNumber(line.mid(1)) : std::nullopt;
        if (!percent) {
            inform("msgCommunFail_35");
            m_host.hideTransferWindow();
            inform("msgStructNotSent_70");
            return Clear::Failed;
        }
        m_host.setGauge(*percent);
        m_host.processMessages();
        // Looked at only after a progress line. No message is shown, and the transfer window is
        // closed by the end steps of SendStructureExecute.
        if (m_host.cancelRequested())
            return Clear::Failed;
    }
}

void StructureUpload::uploadStep(bool withFileMode)
{
    m_host.setGauge(0);
    m_host.setCancelButtonVisible(true);
    m_host.setTransferCaption(LangText(QStringLiteral("SendStructure_35")));
    m_host.showTransferWindow();
    m_host.processMessages();
    TextQueries queries(m_link);
    if (withFileMode) {
        queries.SendCommandMFM(1);
        m_link.pause(FileModePauseMs);
    }
    // The result is held back until the second MFM command and the pauses are done, so a failed or
    // cancelled upload also takes the instrument out of the mode that MFM 1 started.
    const bool sent = UploadStructure();
    if (withFileMode) {
        queries.SendCommandMFM(0);
        m_link.pause(FileModePauseMs);
    }
    m_link.pause(ClosingPauseMs);
    m_host.hideTransferWindow();
    // Means a missing reply. Refused items and a full memory have set the cancel flag by now, so
    // they, like a cancel by the user, get only the final message.
    if (!sent && !m_host.cancelRequested())
        inform("msgCommunFail_35");
    informFinally(sent ? "msgSuccesExec_35" : "msgStrucNotSendSucces");
}

// The changed names are added after a failure as well, because some items may already have been
// sent under them.
void StructureUpload::informFinally(const char *key)
{
    QString text = LangText(QString::fromLatin1(key));
    if (!m_changedNames.isEmpty())
        text += QStringLiteral("\n\n") + m_changedNames.messageLines();
    UserMessages::information(text);
}

// Parents have to come before their children in the list, because the dialogue form refers to a
// parent by the identifier it received. A missing reply ends the walk at once, while a refused
// item is only remembered and the walk goes on with the next one.
bool StructureUpload::UploadStructure()
{
    bool result = true;
    bool anyFailed = false;
    const QList<StructTreeItem *> items = m_document->tlTreeList.itemsInTreeOrder();
    const int n = static_cast<int>(items.size());
    for (int index = 1; index < n; ++index) {
        StructTreeItem *item = items.at(index);
        // Not sent, but counted in the gauge, so the gauge still follows the position in the whole
        // list.
        if (IsMeasurementType(item->itemData().Type)) {
            setGauge(index, n);
            m_host.processMessages();
            continue;
        }
        bool failed = false;
        if (!sendItem(item, failed))
            return false;
        if (failed) {
            anyFailed = true;
            result = false;
        }
        if (!m_host.cancelRequested())
            setGauge(index, n);
        m_host.processMessages();
        // True after the Cancel button and also after the memory-full status in
        // readAcknowledgement. The instrument is sent "-" before the walk is given up.
        if (m_host.cancelRequested()) {
            m_link.writeText(QByteArray("-\r"));
            return false;
        }
    }
    // Set only after the last item, since setting it earlier would stop the walk. It tells
    // uploadStep that the failure was a refusal and not a lost connection.
    if (anyFailed)
        m_host.setCancelRequested(true);
    m_link.pause(ClosingPauseMs);
    return result;
}

bool StructureUpload::sendItem(StructTreeItem *item, bool &failed)
{
    const TStructItemData &data = item->itemData();
    m_changedNames.note(data.Name, m_group == UploadGroup::Dialogue ? DialogueName(data.Name) : LineName(data.Name));
    if (m_group != UploadGroup::Dialogue) {
        const QList<QString> line{StructureLine(data, m_form)};
        sendLines(line);
        return readAcknowledgement(line, failed);
    }
    const StructTreeItem *parent = item->parentItem();
    const auto known = m_instrumentIds.constFind(parent);
    // Items at the top of the tree, and items whose parent has no stored identifier, are sent with
    // FFFF as their parent.
    const QString parentReference = !parent || parent->level() == 0 || known == m_instrumentIds.constEnd()
        ? QStringLiteral("FFFF")
        : IntToHexText(known.value());
    sendLines(DialogueLines(data, parentReference));
    QString idLine;
    // The identifier line comes ahead of the acknowledgement and must be read first, or it would
    // be taken for the status. It is stored for the item's children.
    if (!m_link.ReadReplyLine(idLine, LinkTiming::LineLong))
        return false;
    m_instrumentIds.insert(item, HexTextToInt(idLine));
    // A refused dialogue item is asked for again with an empty line.
    return readAcknowledgement({QString()}, failed);
}

// The return value tells whether replies arrived, and `failed` whether the item was refused. A
// reply that is neither success nor memory full makes it send repeatLines and wait again.
bool StructureUpload::readAcknowledgement(const QList<QString> &repeatLines, bool &failed)
{
    for (int attempt = 0;; ++attempt) {
        QString line;
        if (!m_link.ReadReplyLine(line, LinkTiming::LineVeryLong))
            return false;
        const StatusLine status = StatusLine::of(line);
        if (status.isSuccess())
            return true;
        // Tested before the repeat, so a full memory is reported once and the item is not sent
        // again.
        if (status.code == QLatin1String(MemoryFullCode)) {
            inform("msgMemoryFull_35");
            failed = true;
            m_host.setCancelRequested(true);
            return true;
        }
        if (attempt == MaxRepeats) {
            failed = true;
            return true;
        }
        sendLines(repeatLines);
    }
}

void StructureUpload::sendLines(const QList<QString> &lines)
{
    for (const QString &line : lines) {
        m_link.writeText(line + QLatin1Char('\r'));
        m_host.processMessages();
    }
}

void StructureUpload::setGauge(int index, int count)
{
    // The floating-point 100.0 matters: with 200 items an integer division would give 0
    // throughout. Index 1 of 8 gives 100 / 8 * 2 = 25, and the last index gives 100.
    m_host.setGauge(static_cast<int>(RoundHalfEven(100.0 / count * (index + 1))));
}
