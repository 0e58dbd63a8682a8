#pragma once

#include "document/DocumentHost.h"

#include <QFileDialog>

// The Save As dialog of documents. The chosen name is put to the refusal first: a
// refused name ends the dialog as a cancel does, before the dialog asks whether to
// replace the file of that name. (A native dialog asks that itself before it hands the
// name over; the refusal then follows the question.)
class DocumentSaveDialog : public QFileDialog
{
public:
    DocumentSaveDialog(QWidget *parent, const QString &proposedPath, DocumentHost::SaveNameRefusal refused);

    void accept() override;

private:
    DocumentHost::SaveNameRefusal m_refused;
};
