#pragma once

#include "graphs/export/DelimitedExport.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The Export Format dialog: the delimiter (TAB or semicolon) and the line end
// (CR LF, CR or LF) of the text export. It lives for the whole run, so the
// choices stay from one export to the next; they are not saved.
class TfrmExport : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExport(QWidget *parent = nullptr);

    DelimitedExport::Delimiter delimiter() const;
    DelimitedExport::LineEnd lineEnd() const;

    QGroupBox *rgDelimiter;
    QGroupBox *rgEOLSign;
    QButtonGroup *delimiterButtons;
    QButtonGroup *lineEndButtons;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};
