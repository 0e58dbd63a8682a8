/*
 * Runs one download from the selected model to a document on screen. DownLoadNewINSTRExecute
 * resets the state, picks the road from the model and finishes with endCommand, whichever way the
 * road went. The record and structure roads connect, open a hidden document with an empty file,
 * append what the instrument sends and then read that file back into the window. Two flags steer
 * the clean-up: m_linkEnded keeps the link from being ended twice, and m_panelShown tells a
 * document that was read back from one that must still be closed.
 */
#include "link/download/DownloadCommand.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentReader.h"
#include "document/DocumentServices.h"
#include "document/TemporaryDocuments.h"
#include "link/InstrumentIdentity.h"
#include "link/InstrumentLink.h"
#include "link/TextQueries.h"
#include "link/download/DownloadHost.h"
#include "link/download/DownloadMessages.h"
#include "link/download/RecordDownload.h"
#include "link/download/StructureDownload.h"
#include "platform/AppPaths.h"
#include "platform/serial/SerialPort.h"

#include <QLayout>

#include <exception>

using DownloadRoads::Road;

namespace {

constexpr int BeforeDocumentPauseMs = 500;
constexpr int StructureTransferPauseMs = 300;
constexpr int WriteErrorPauseMs = 500;

void Inform(const char *key)
{
    UserMessages::information(LangText(QLatin1String(key)));
}

void ReportCommunicationFailure()
{
    Inform("msgCommunFail_35");
    Inform("msgCorectRecData_35");
}

// The window's content (tree and results) stays hidden until the download has been read back.
void SetContentVisible(TfrmChildForm &window, bool visible)
{
    // Spacers and nested layouts are layout items without a widget, so widget() gives null for
    // them and they are passed over.
    if (QLayout *layout = window.layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget *widget = layout->itemAt(i)->widget())
                widget->setVisible(visible);
        }
    }
}

}

DownloadCommand::DownloadCommand(InstrumentLink &link, DownloadHost &host)
    : m_link(link)
    , m_host(host)
{
}

void DownloadCommand::showTransferWindow(const char *captionKey)
{
    m_host.setGauge(0);
    m_host.setCancelButtonVisible(true);
    m_host.showTransferWindow();
    m_host.setTransferCaption(LangText(QLatin1String(captionKey)));
    // The reading that follows keeps this thread busy, so pending events are handled now to let
    // the window and its caption appear.
    m_host.processMessages();
}

// Can be called from several places in one run: the first call does the work and later ones return
// at once. With a link family and an open port the instrument is disconnected through the link
// layer; otherwise the port, the transfer window and the cancel request are reset here directly.
void DownloadCommand::endLink(Road road)
{
    if (m_linkEnded)
        return;
    m_linkEnded = true;
    const char family = DownloadRoads::LinkFamily(road);
    if (family != 0 && m_link.port().isOpen()) {
        m_link.DisconnectInstrument(family);
        return;
    }
    m_link.port().close();
    m_host.closeTransferWindow();
    m_host.setCancelRequested(false);
}

// Callers simply return on false. A failed connection sets m_linkEnded, so endCommand leaves the
// link alone; a failed header ends the link before the message appears; a rejected family or model
// leaves the link up, and endCommand ends it.
bool DownloadCommand::connectAndIdentify(Road road, const QString &modelId)
{
    if (!m_link.ConnectInstrument('A')) {
        m_linkEnded = true;  // the link layer closed the port and reported
        return false;
    }
    if (!InstrumentIdentity(m_link).ReadTextHeader()) {
        endLink(road);
        Inform("msgConnectError_35");
        return false;
    }
    // The identity is looked at only after ReadTextHeader has succeeded; before that it could
    // still describe an earlier instrument.
    const TInstrumentData &identity = m_host.instrumentData();
    if (!DownloadRoads::AcceptsFamilyCode(road, identity.FamilyCode)
        || !DownloadRoads::AcceptsModel(road, identity.Model, modelId)) {
        Inform("msgConnectError_35");
        return false;
    }
    return true;
}

bool DownloadCommand::openDownloadDocument(Road road, const std::function<void()> &prepareTransfer)
{
    // The number ties window and file together: with 7 the window is created as "DownLoad7" and
    // the file is named "#DownLoad7#".
    const int number = m_host.nextDownloadNumber();
    TfrmChildForm *window = m_host.createDocumentWindow(QStringLiteral("DownLoad") + QString::number(number), QString());
    if (!window) {
        Inform("msgWriteError_35");
        return false;
    }
    // From here on a failure needs no closing of its own: m_window is set and m_panelShown stays
    // false, which makes endCommand close the window.
    m_window = window;
    m_host.setDownloadDocument(window);
    StructureDocument &document = window->document();
    document.setInstrumentData(m_host.instrumentData());
    SetContentVisible(*window, false);
    m_panelShown = false;
    document.DownloadFileName = QStringLiteral("#DownLoad") + QString::number(number) + QLatin1Char('#');
    prepareTransfer();
    // A running download's document refuses to close.
    document.Loading = true;
    if (!m_file.create(TemporaryDocuments::path(document.DownloadFileName))) {
        m_link.pause(WriteErrorPauseMs);
        endLink(road);
        document.HasFile = true;
        Inform("msgWriteError_35");
        return false;
    }
    document.HasFile = true;
    document.tlTreeList.clear();
    document.tlTreeList.widget()->show();
    window->show();
    return true;
}

// Leaves the window open but hidden in content; endCommand closes it because m_panelShown is still
// false. HasFile is set first so that this closing asks nothing, and the partial file is kept.
void DownloadCommand::abandonDownload(Road road)
{
    if (m_window)
        m_window->document().HasFile = true;
    m_file.close();
    endLink(road);
}

bool DownloadCommand::abandonedOnCancel(Road road)
{
    // A click on Cancel may still wait in the event queue, so events are handled before the
    // request is tested. Without this a cancelled transfer could be reported as a communication
    // failure.
    m_host.processMessages();
    if (!m_host.cancelRequested())
        return false;
    abandonDownload(road);
    return true;
}

// Also called after a communication failure, so that whatever arrived before it is still shown.
// The window is revealed only when the file was written completely and read back without error; on
// either failure it is closed and m_panelShown stays false.
void DownloadCommand::finishDownloadDocument(Road road)
{
    // Closing flushes the last buffered lines, and a full disk may show only then, so this must
    // come before writeFailed() is asked.
    m_file.close();
    if (!m_window)
        return;
    if (m_file.writeFailed()) {
        // What reached the file is less than what came: the window goes, the partial file stays.
        endLink(road);
        closeUnfinishedWindow();
        UserMessages::information(LangText(QStringLiteral("msgWriteError_35")) + QLatin1Char('\n')
                                  + m_file.writeErrorText());
        return;
    }
    StructureDocument &document = m_window->document();
    document.Loading = false;
    // Stays set through the reading and the refresh of the results, and is cleared on the failure
    // path too.
    document.Reloading = true;
    const DocumentReadResult read = DocumentReader::readFile(document, m_file.path());
    if (!read.ok) {
        // The unfinished window goes, its partial file stays in the results folder.
        document.Reloading = false;
        endLink(road);
        closeUnfinishedWindow();
        Inform("msgDLoadReadError_70");
        return;
    }
    document.tlTreeList.expandRoot();
    Services().presentation->refreshResults(document);
    document.Reloading = false;
    SetContentVisible(*m_window, true);
    m_panelShown = true;
    Services().presentation->layoutResultGrid(document);
    document.HasFile = false;
    document.Downloaded = true;
    if (document.DataCorrupt) {
        Inform("msgNewFunct_35");
        // Cleared once reported, so the document does not carry the mark any further.
        document.DataCorrupt = 0;
    }
}

void DownloadCommand::recordRoad(const QString &modelId)
{
    const Road road = Road::Record;
    if (!connectAndIdentify(road, modelId))
        return;
    m_link.pause(BeforeDocumentPauseMs);
    if (!openDownloadDocument(road, [this] { showTransferWindow("DLoadResults_35"); }))
        return;
    int count = 0;
    if (!TextQueries(m_link).ReadRecordCountText(count)) {
        // The file is still empty here but is read back all the same; only a count below 1 or a
        // cancel abandons the document on this road.
        ReportCommunicationFailure();
        finishDownloadDocument(road);
        return;
    }
    if (count < 1) {
        Inform("msgNoDataToDownL_35");
        abandonDownload(road);
        return;
    }
    m_host.setTransferCaption(LangText(QStringLiteral("DLoadResults_35")));
    m_host.processMessages();
    m_file.openForAppend();
    if (RecordDownload(m_link, m_file, modelId).DownloadMemoryRecords(count)) {
        finishDownloadDocument(road);
        return;
    }
    // A cancel also makes DownloadMemoryRecords return false, so it is told apart here: cancelled
    // downloads are dropped without a message, broken ones are reported and shown as far as they
    // came.
    if (m_host.cancelRequested()) {
        abandonDownload(road);
        return;
    }
    ReportCommunicationFailure();
    finishDownloadDocument(road);
}

void DownloadCommand::structureRoad(const QString &modelId)
{
    const Road road = Road::Structure;
    if (!connectAndIdentify(road, modelId))
        return;
    TextQueries queries(m_link);
    int structureCount = 0;
    // Both early returns come before a document exists, so there is nothing to close and
    // endCommand only has to end the link.
    if (!queries.ReadStructureCount(structureCount))
        return;
    if (structureCount == 0) {
        Inform("msgNoStructObj_35");
        return;
    }
    const bool opened = openDownloadDocument(road, [this] {
        m_link.pause(StructureTransferPauseMs);
        showTransferWindow("DLoadStructure_35");
    });
    if (!opened)
        return;
    StructureDownload download(m_link, m_file, [this](const QString &row) { return m_host.nameRowText(row); });
    m_file.openForAppend();
    if (!download.DownloadStructure(structureCount)) {
        if (abandonedOnCancel(road))
            return;
        ReportCommunicationFailure();
        finishDownloadDocument(road);
        return;
    }
    int count = 0;
    if (!queries.ReadRecordCountText(count)) {
        ReportCommunicationFailure();
        finishDownloadDocument(road);
        return;
    }
    // With no stored results the structure alone is a complete download and goes straight to
    // finishDownloadDocument.
    if (count > 0) {
        m_host.setTransferCaption(LangText(QStringLiteral("DLoadResults_35")));
        m_host.processMessages();
        // Does nothing when the file is still open from the structure stage; otherwise the results
        // are appended after the structure lines.
        m_file.openForAppend();
        queries.SendCommandMPR(1);
        if (!download.DownloadAllResults(count, 1)) {
            if (abandonedOnCancel(road))
                return;
            ReportCommunicationFailure();
        }
    }
    finishDownloadDocument(road);
}

void DownloadCommand::closeUnfinishedWindow()
{
    // The pointer is kept locally and m_window cleared before closing, so endCommand does not
    // handle the same window again. Callers make sure m_window is not null.
    TfrmChildForm *window = m_window;
    m_window = nullptr;
    m_host.setDownloadDocument(nullptr);
    StructureDocument &document = window->document();
    document.Loading = false;
    document.HasFile = true;  // closes without questions; its file stays
    m_host.closeDocumentWindow(window);
}

void DownloadCommand::endCommand(Road road)
{
    m_host.setGraphGaugeVisible(false);
    m_host.hideTransferWindow();
    endLink(road);
    m_file.close();
    // Three outcomes meet here: no window, where nothing is left to do; an unfinished one, which
    // is closed; and a finished one, whose first tree item is selected and shown. Closing clears
    // m_window, so the next test fails after it.
    if (m_window && !m_panelShown)
        closeUnfinishedWindow();
    if (m_window && m_panelShown) {
        StructureTree &tree = m_window->document().tlTreeList;
        if (StructTreeItem *first = tree.topLevelItem(0)) {
            tree.setSelected(first);
            m_window->showSelectedItem();
        }
        // The finished download comes to the front, before the documents already open.
        m_host.activateDocumentWindow(m_window);
    }
    try {
        m_host.updateActionStates();
    } catch (...) {
        // A failed refresh of the action states is of no consequence here.
    }
}

void DownloadCommand::DownLoadNewINSTRExecute()
{
    // The object can run the command repeatedly, so traces of the previous run go first; a
    // leftover m_linkEnded would keep this run's link from being ended.
    m_host.setDownloadDocument(nullptr);
    m_window = nullptr;
    m_linkEnded = false;
    m_panelShown = false;
    m_host.updateActionStates();
    m_host.disableTransferButtons();
    m_methodTexts = {LangText(QStringLiteral("TwoPoint_14")), LangText(QStringLiteral("FourPoint_14"))};

    QString modelId;
    InstrumentIdentity(m_link).SelectedModelId(modelId);
    const Road road = DownloadRoads::RoadOf(modelId);
    try {
        switch (road) {
        case Road::Record:
            recordRoad(modelId);
            break;
        case Road::Structure:
            structureRoad(modelId);
            break;
        case Road::Binary:
            binaryRoad(modelId);
            break;
        case Road::Oldest:
            oldestRoad();
            break;
        case Road::None:
            break;
        }
    } catch (const std::exception &) {
        // Nothing escapes the command; what was written stays in the results folder.
        WarnDownloadNotComplete();
    }
    // Stands after the try block so that a road broken off by an exception also gets its link
    // ended and its window closed.
    endCommand(road);
}
