#pragma once

#include <QObject>

class QMenu;
class TfrmChildForm;

// The tree popup's part for attachments (pmEditPopup): as the popup opens, Delete
// is enabled unless the root is selected, and the submenu "pmAttachments" lists the
// selected item's attachment files, each entry opening its file.
class AttachmentMenu : public QObject
{
    Q_OBJECT
public:
    explicit AttachmentMenu(TfrmChildForm &window);

    QMenu *pmAttachments() const { return m_attachments; }

    // pmEditPopup: prepares the popup for the selected item.
    void prepare();

private:
    TfrmChildForm &m_window;
    QMenu *m_attachments;
};
