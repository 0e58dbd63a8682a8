#pragma once

#include "link/download/DownloadFile.h"
#include "link/download/DownloadRoads.h"
#include "link/download/OldestRecord.h"

#include <QPointer>
#include <QString>

#include <functional>

class DownloadHost;
class InstrumentLink;
class TfrmChildForm;

// The Download command (DownLoadNewINSTRExecute): identifies the model, takes
// the road of its protocol family, writes the instrument's structure and
// results into the temporary document "#DownLoad<n>#" in the results folder
// and reads it back into a new document window. `host` must be the host of
// `link`. Every message goes through UserMessages; nothing is thrown out.
class DownloadCommand
{
public:
    DownloadCommand(InstrumentLink &link, DownloadHost &host);

    // Largest total of the record blocks (graphs included) that one binary
    // download reads; the records before the block that would pass it are kept.
    static constexpr qint64 DefaultBinaryDownloadLimit = qint64(256) * 1024 * 1024;
    void setBinaryDownloadLimit(qint64 bytes) { m_binaryDownloadLimit = bytes; }

    void DownLoadNewINSTRExecute();

private:
    using Road = DownloadRoads::Road;

    void recordRoad(const QString &modelId);
    void structureRoad(const QString &modelId);
    // The binary road reads every record block before it opens the document.
    void binaryRoad(const QString &modelId);
    // False when the road ends before the blocks are read (nothing to show).
    bool readBinaryBlocks(const QString &modelId, QList<QByteArray> &blocks);
    void writeBinaryDocument(const QString &modelId, const QList<QByteArray> &blocks);
    // The oldest road reads every record before it opens the document.
    void oldestRoad();
    // False when the road ends while reading (no document).
    bool readOldestRecords(QList<TRezultRec> &records);
    void writeOldestDocument(QList<TRezultRec> records);
    // Connects, reads the identity and checks it; false ends the road.
    bool connectAndIdentify(Road road, const QString &modelId);
    // The new window and its file; `prepareTransfer` runs between naming the
    // file and creating it. False when the file could not be created.
    bool openDownloadDocument(Road road, const std::function<void()> &prepareTransfer);
    // Reads the file back into the window and shows it.
    void finishDownloadDocument(Road road);
    // The window keeps its file and is closed at the end of the command.
    void abandonDownload(Road road);
    // After a structure-road reading failed: true when Cancel stopped it (the download is abandoned).
    bool abandonedOnCancel(Road road);
    void closeUnfinishedWindow();
    void endLink(Road road);
    void endCommand(Road road);
    void showTransferWindow(const char *captionKey);

    InstrumentLink &m_link;
    DownloadHost &m_host;
    DownloadFile m_file;
    QPointer<TfrmChildForm> m_window;
    bool m_linkEnded = false;
    qint64 m_binaryDownloadLimit = DefaultBinaryDownloadLimit;
    bool m_panelShown = false;
    OldestRecord::MethodTexts m_methodTexts;
};
