#pragma once

#include <QDialog>

class QCheckBox;
class QTabWidget;

// The options dialog: the national certificate types of the richer report
// variants (which have no windows in this program) and the switch "Load last
// used contents" that new PRO report pages follow. Nothing of it is stored;
// the choices last for the run.
class TfrmOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget *parent = nullptr);

    // mmConfigOptionsClick: shows the dialog modally; OK saves and applies.
    void showOptions();

    QCheckBox *cbLoadTextFields = nullptr;
    QTabWidget *pcOptions = nullptr;

private:
    void loadOptions();
    void saveOptions();
};
