/*
 * Finds out which instrument is connected and fills the host's instrument data from its header,
 * which comes either as numbered text lines or as one binary block. AutoIdentifyInstrument opens
 * the port and alternates a text and a binary probe until one is answered, the user cancels or the
 * time is up. An answered probe reads the header in its own form, looks the model up in ModelTable
 * and, when it is recognised, checks that model in the host. SelectedModelId starts this search
 * when no model is chosen.
 */
#include "link/InstrumentIdentity.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "common/ValueText.h"
#include "document/FirmwareVariants.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "link/ModelTable.h"
#include "platform/CodePage.h"
#include "platform/serial/SerialPort.h"

using namespace LinkTiming;

namespace {

// A header of more lines than this is not an identity header.
constexpr int MaxHeaderLines = 64;

// Lines "08." and "09.": characters below code 30 are dropped, "_" starts a new line.
QString cleanedHeaderText(const QString &text)
{
    QString cleaned;
    for (QChar c : text) {
        if (c.unicode() < 30)
            continue;
        cleaned += c == QLatin1Char('_') ? QChar(QLatin1Char('\r')) : c;
    }
    return cleaned;
}

// Models whose firmware from version 1.1 on keeps a hardware-version block.
bool hasHardwareVersionBlock(const QString &modelId)
{
    static const QStringList ids = {
        QStringLiteral("VQ2712"), QStringLiteral("VQ2712H"), QStringLiteral("GT310B"), QStringLiteral("VQ2600"),
        QStringLiteral("ZD48110289"), QStringLiteral("KE3060"), QStringLiteral("KE3070")};
    return ids.contains(modelId);
}

// The digits and points of a version text, points before the first digit dropped.
QString versionNumberText(const QString &version)
{
    QString number;
    for (QChar c : version) {
        // isDigit() also accepts digits of other scripts, so the code limit keeps only 0 to 9. For
        // example "v.1.23b" gives "1.23".
        if (c.isDigit() && c.unicode() < 128)
            number += c;
        else if (c == QLatin1Char('.') && !number.isEmpty())
            number += c;
    }
    return number;
}

}

InstrumentIdentity::InstrumentIdentity(InstrumentLink &link)
    : m_link(link)
{
}

void InstrumentIdentity::ClearInstrumentData()
{
    TInstrumentData &data = m_link.host().instrumentData();
    // The assignment below resets the whole structure, so the two fields that outlive a new header
    // read are copied out first and put back afterwards.
    const QString raw = data.RawHeader;
    const QString variant = data.VariantName;
    data = TInstrumentData();
    data.RawHeader = raw;
    data.VariantName = variant;
}

void InstrumentIdentity::storeTextHeaderLine(const QByteArray &line)
{
    TInstrumentData &data = m_link.host().instrumentData();
    // The first three bytes choose the field and the rest is its value: "03." followed by a text
    // sets Model. A line with a prefix outside the table is ignored.
    const QByteArray prefix = line.left(3);
    const QString text = CodePage::decode(line.mid(3));
    struct Field { const char *prefix; QString TInstrumentData::*field; bool cleaned; };
    static const Field fields[] = {
        {"01.", &TInstrumentData::FamilyCode, false}, {"02.", &TInstrumentData::InstrName, false},
        {"03.", &TInstrumentData::Model, false},      {"04.", &TInstrumentData::FwVersion, false},
        {"05.", &TInstrumentData::HwVersion, false},  {"06.", &TInstrumentData::Line06, false},
        {"07.", &TInstrumentData::SerialNumber, false}, {"08.", &TInstrumentData::FirmData, true},
        {"09.", &TInstrumentData::UserData, true},    {"10.", &TInstrumentData::DocVersion, false},
        {"11.", &TInstrumentData::CalDate, false},    {"12.", &TInstrumentData::StructLevels, false},
    };
    for (const Field &f : fields) {
        if (prefix == f.prefix) {
            data.*f.field = f.cleaned ? cleanedHeaderText(text) : text;
            return;
        }
    }
}

// Requests the text header and stores its lines until one starts with "SER", the only way to a
// true result. An empty line or too many lines end the loop with false, and the fields stored
// before that stay filled.
bool InstrumentIdentity::ReadTextHeader()
{
    m_link.writeText(QByteArrayLiteral("MWH\r"));
    m_link.host().processMessages();
    bool result = false;
    ClearInstrumentData();
    for (int lines = 0; lines < MaxHeaderLines; ++lines) {
        QByteArray line;
        m_link.ReadReplyLine(line, LineShort);
        if (line.startsWith("SER")) {
            result = true;
            break;
        }
        if (line.isEmpty())
            break;
        storeTextHeaderLine(line);
    }
    TInstrumentData &data = m_link.host().instrumentData();
    ApplyVariantSuffix(data.HwVersion, QStringLiteral("MAIN"), data);
    return result;
}

// The host's application key decides how the line is read: whole as the firmware version, or split
// into firmware and hardware version. With any other key nothing is stored.
void InstrumentIdentity::storeFirmwareLine(const QString &line)
{
    TInstrumentData &data = m_link.host().instrumentData();
    const QString key = m_link.host().applicationKey();
    if (key.startsWith(QLatin1String("Kalivant")) || key.startsWith(QLatin1String("GARSTEN"))
        || key.startsWith(QLatin1String("Plenvar"))) {
        data.FwVersion = line;
    } else if (key.startsWith(QLatin1String("Sorlimax"))) {
        // "FW: 1.23 HW: 2.0": the firmware from the fifth character to two
        // before "HW", the hardware from the third character after its "H".
        const qsizetype hw = line.indexOf(QLatin1String("HW"));
        // In the example "HW" is at index 9, so 9 - 5 = 4 characters from index 4 give "1.23".
        // qMax matters when "HW" comes too early: a length of -1 would make mid() take the whole
        // rest.
        data.FwVersion = hw < 0 ? QString() : line.mid(4, qMax<qsizetype>(0, hw - 5));
        data.HwVersion = line.mid(hw < 0 ? 2 : hw + 3);
    }
}

// Needs a block of at least two bytes, which ReadBinaryHeader checks. The first byte becomes the
// family code as a decimal number, the second is skipped, and the rest is a series of texts, each
// ended by CR or NUL.
void InstrumentIdentity::storeBinaryHeaderBlock(const QByteArray &block)
{
    TInstrumentData &data = m_link.host().instrumentData();
    data.FamilyCode = QString::number(static_cast<quint8>(block.at(0)));
    // Appended, not replaced: RawHeader also survives ClearInstrumentData, so blocks read one
    // after another add up here.
    data.RawHeader += CodePage::decode(block);
    QByteArray text = block.mid(2);
    text.replace('\0', '\r');
    const QList<QByteArray> pieces = text.split('\r');
    // The last piece is what follows the last CR: not a whole line.
    for (int i = 0; i + 1 < pieces.size() && i < 7; ++i) {
        const QString line = CodePage::decode(pieces.at(i));
        switch (i + 1) {
        case 1: data.InstrName = line; break;
        case 2: data.Model = line; break;
        case 3: storeFirmwareLine(line); break;
        case 4: data.SerialNumber = line; break;
        case 5: data.FirmData = line; break;
        case 6: data.UserData = line; break;
        case 7: data.Line06 = line; break;
        }
    }
}

bool InstrumentIdentity::ReadBinaryHeader(bool alsoHardwareVersion)
{
    bool result = false;
    int length = 0;
    if (m_link.BinaryCommand(QByteArrayLiteral("MWH"), QByteArrayLiteral("SWH"), 'A', length)) {
        // A block without the family byte and the byte after it is no identity.
        if (m_link.ReadReplyBlock(length) && m_link.ReceiveBuffer.size() >= 2) {
            result = true;
            storeBinaryHeaderBlock(m_link.ReceiveBuffer);
        }
        TInstrumentData &data = m_link.host().instrumentData();
        // Runs even when the block was not read or was too short, and works on the firmware
        // version, whereas ReadTextHeader passes the hardware version.
        ApplyVariantSuffix(data.FwVersion, QStringLiteral("MAIN"), data);
    }
    if (alsoHardwareVersion)
        result = readHardwareVersion(result);
    return result;
}

// Returns the given result unchanged when the model keeps no such block, or when its firmware
// version is unreadable or below 1.1. Otherwise the outcome of reading the block replaces it.
bool InstrumentIdentity::readHardwareVersion(bool result)
{
    QString id;
    SelectedModelId(id);
    if (!hasHardwareVersionBlock(id))
        return result;
    TInstrumentData &data = m_link.host().instrumentData();
    double version = 0;
    try {
        version = TextToNumber(versionNumberText(data.FwVersion));
    } catch (const ValueConversionError &) {
        // A version text that is no number counts as having no hardware block, not as a failed
        // read.
        return result;
    }
    if (version < 1.1)
        return result;
    int length = 0;
    if (!m_link.BinaryCommand(QByteArrayLiteral("MHW"), QByteArrayLiteral("SHW"), 'A', length)
        || !m_link.ReadReplyBlock(length))
        return false;
    QByteArray block = m_link.ReceiveBuffer;
    block.replace('\0', '\r');
    // Only the text before the first CR or NUL is taken; without either, HwVersion keeps its
    // value.
    const qsizetype cr = block.indexOf('\r');
    if (cr >= 0)
        data.HwVersion = CodePage::decode(block.left(cr));
    return true;
}

// Gives the id of the checked model, or the one the search finds. After a search the id is empty,
// not "AutoFind", when no model was recognised, even if an instrument answered.
void InstrumentIdentity::SelectedModelId(QString &id)
{
    id = m_link.host().checkedModelId();
    if (id.isEmpty())
        id = QStringLiteral("AutoFind");
    if (id == QLatin1String("AutoFind")) {
        if (AutoIdentifyInstrument(id))
            m_link.pause(1000);
    }
}

// Sends the text form of the request, ended by CR, and waits for a line starting with "SER". True
// means that an instrument answered; id is set only when its header was read and its model
// recognised. A failed line read ends the probe at once, so that the binary probe gets its turn.
bool InstrumentIdentity::identifyByTextProbe(QString &id, bool &cancelled)
{
    LinkHost &host = m_link.host();
    SerialPort &port = m_link.port();
    port.purgeBoth();
    m_link.writeText(QByteArrayLiteral("MRD\r"));
    host.processMessages();
    m_link.ReplyReceived = false;
    qint64 tryStart = m_link.now();
    while (m_link.now() - tryStart < ConnectTryMs) {
        QByteArray line;
        if (!m_link.ReadReplyLine(line, LineShort))
            return false;
        if (line.startsWith('%')) {
            // Each "%" line restarts the time limit, so an instrument that keeps sending them
            // could hold the loop for long; that is why cancelling is tested here.
            tryStart = m_link.now();
            if (host.cancelRequested()) {
                cancelled = true;
                return false;
            }
        } else if (line.startsWith("SER")) {
            m_link.ReplyReceived = true;
            if (ReadTextHeader()) {
                if (const ModelTable::Row *row = ModelTable::recognised(host.instrumentData().Model, ModelTable::Probe::Text)) {
                    id = QString::fromLatin1(row->modelId);
                    host.checkModel(id);
                    host.setInstrumentSendEnabled(false);
                    host.setProtocolGeneration(row->generation);
                }
            }
            m_link.DisconnectInstrument('A');
            return true;
        }
        host.processMessages();
    }
    return false;
}

// Sends the same request without a CR. The time limit is fixed from the start, and cancelling is
// left to the caller, which tests it after the return. As in the text probe, true can come with an
// empty id.
bool InstrumentIdentity::identifyByBinaryProbe(QString &id)
{
    LinkHost &host = m_link.host();
    SerialPort &port = m_link.port();
    port.purgeBoth();
    m_link.writeText(QByteArrayLiteral("MRD"));
    host.processMessages();
    m_link.ReplyReceived = false;
    const qint64 tryStart = m_link.now();
    while (m_link.now() - tryStart < ConnectTryMs) {
        host.processMessages();
        // Fewer than five bytes are left in the port until more arrive, because readAll below
        // empties it and would split the answer.
        if (port.inputCount() < 5) {
            port.waitForInput(PollWaitMs);
            continue;
        }
        // Input that does not begin with "SER" is dropped as a whole and the wait goes on within
        // the same limit.
        if (!port.readAll().startsWith("SER"))
            continue;
        m_link.ReplyReceived = true;
        if (ReadBinaryHeader(false)) {
            if (const ModelTable::Row *row = ModelTable::recognised(host.instrumentData().Model, ModelTable::Probe::Binary)) {
                id = QString::fromLatin1(row->modelId);
                host.checkModel(id);
                host.setInstrumentSendEnabled(false);
                host.setProtocolGeneration(1);
            }
        }
        m_link.DisconnectInstrument('E');
        return true;
    }
    return false;
}

bool InstrumentIdentity::AutoIdentifyInstrument(QString &id)
{
    id.clear();
    LinkHost &host = m_link.host();
    // Nothing has been shown or changed in the host yet, so this return needs none of the clean-up
    // at the end.
    if (!m_link.openPortOrReport())
        return false;
    host.setBusyCursor(true);
    host.setGaugeVisible(false);
    host.setCancelButtonVisible(true);
    host.showTransferWindow();
    host.setTransferCaption(LangText(QStringLiteral("AutoIdentify_50")));
    host.processMessages();
    m_link.pause(300);

    bool result = false;
    const qint64 start = m_link.now();
    // The total time is tested only between rounds: a round already begun runs both probes to
    // their end.
    while (m_link.now() - start < AutoIdentifyTotalMs) {
        bool cancelled = false;
        result = identifyByTextProbe(id, cancelled);
        if (cancelled || result)
            break;
        result = identifyByBinaryProbe(id);
        // A cancel wins over an instrument just found by the binary probe: the result goes back to
        // false.
        if (host.cancelRequested()) {
            host.closeTransferWindow();
            m_link.ReplyReceived = false;
            result = false;
            break;
        }
        if (result)
            break;
    }

    m_link.port().close();
    host.closeTransferWindow();
    host.setGaugeVisible(true);
    host.setBusyCursor(false);
    // Must come before the request is reset below, or a cancelled search would be reported as a
    // failed connection.
    if (!result && !host.cancelRequested())
        UserMessages::information(LangText(QStringLiteral("msgConnectError_35")));
    host.setCancelRequested(false);
    return result;
}

// Asks the instrument nothing: it compares the family code and model that the last header read
// left in the host's data.
bool InstrumentIdentity::InstrumentFitsModel(const QString &modelId) const
{
    const TInstrumentData &data = m_link.host().instrumentData();
    return ModelTable::fits(data.FamilyCode, data.Model, modelId);
}
