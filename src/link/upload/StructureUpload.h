#pragma once

#include "link/ChangedNames.h"
#include "link/upload/UploadLines.h"
#include "link/upload/UploadModelGroups.h"

#include <QHash>
#include <QString>

class DownloadHost;
class InstrumentLink;
class StructureDocument;
class StructTreeItem;

// The Send Structure command: connects to an instrument of the text family,
// checks that it is the chosen model, clears its structure memory when the
// user agrees and sends the document's tree item by item, in a line form or
// in the dialogue form. The tree is checked against the line form's limits
// before the instrument is asked to clear anything. Every message goes
// through UserMessages; nothing is thrown out.
class StructureUpload
{
public:
    StructureUpload(InstrumentLink &link, DownloadHost &host);

    // SendStructureExecute on the document (none: nothing to send).
    void SendStructureExecute(StructureDocument *document);

private:
    enum class Clear { Cleared, Failed };

    // The steps after a successful identification; false ends the command.
    void sendByGroup(UploadGroup group);
    bool dialogueGroup();
    bool lineGroup();
    // The line form's checks: depth, numbering and fan-out. False after the refusal was shown.
    bool lineLimitsAllowUpload(StructureLineForm form);
    Clear clearMemory();
    // The upload step: transfer window, UploadStructure, closing messages.
    void uploadStep(bool withFileMode);
    // The upload's last message, with the names the instrument received changed.
    void informFinally(const char *key);
    bool UploadStructure();
    // Sends one item and reads its acknowledgement; false on a missing reply.
    bool sendItem(StructTreeItem *item, bool &failed);
    bool readAcknowledgement(const QList<QString> &repeatLines, bool &failed);
    void sendLines(const QList<QString> &lines);
    void setGauge(int index, int count);

    InstrumentLink &m_link;
    DownloadHost &m_host;
    StructureDocument *m_document = nullptr;
    UploadGroup m_group = UploadGroup::Other;
    StructureLineForm m_form = StructureLineForm::ThreeLevels;
    // Dialogue form: the identifier the instrument gave each item sent so far.
    QHash<const StructTreeItem *, qint32> m_instrumentIds;
    ChangedNames m_changedNames;  // listed in the final message
};
