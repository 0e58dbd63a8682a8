#pragma once

#include "document/DocumentHost.h"

#include <QFileDialog>

// The Save As dialog of documents. The chosen name is put to the refusal first, before
// the dialog asks whether to replace the file of that name: after a refused name the
// dialog stays open for another name, as after "No" to that question. (A native dialog
// asks that itself before it hands the name over; the refusal then follows the question
// and ends the dialog as a cancel does.)
class DocumentSaveDialog : public QFileDialog
{
public:
    DocumentSaveDialog(QWidget *parent, const QString &proposedPath, DocumentHost::SaveNameRefusal refused);

    void accept() override;

private:
    DocumentHost::SaveNameRefusal m_refused;
};
