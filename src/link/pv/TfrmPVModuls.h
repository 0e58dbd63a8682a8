#pragma once

#include "link/pv/PvModule.h"
#include "link/pv/PvModuleEditing.h"

#include <QDialog>

class InstrumentLink;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

// The PV module dialog: the instrument's module list (received, edited and
// sent back) beside the private catalogue read from the catalogue workbook
// each time the dialog is shown.
class TfrmPVModuls : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPVModuls(InstrumentLink &link, QWidget *parent = nullptr);

    // The workbook the catalogue is read from.
    static QString cataloguePath();

    void LoadPrivateCatalogue();
    void btnReceiveInstrClick();
    void btnSendInstrClick();
    void spMoveLeftModulClick();
    void spMoveUpModulClick();
    void spMoveDnModulClick();
    void spDeleteModulClick();

    PvModuleList InstrumentModules;
    PvModuleList CatalogueModules;
    int SelectedInstrModule = 0;
    int SelectedCatalogueModule = 0;

    QLabel *labInstrModuls;
    QLabel *labPrivatDBModuls;
    QFrame *panInstrModuls;
    QFrame *panPrivatDBModuls;
    QTableWidget *sgInstrModuls;
    QTableWidget *sgPrivatDBModuls;
    QToolButton *spMoveLeftModul;
    QToolButton *spMoveUpModul;
    QToolButton *spMoveDnModul;
    QToolButton *spDeleteModul;
    QPushButton *btnSendInstr;
    QPushButton *btnReceiveInstr;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void ShowInstrumentModules();
    void ShowCatalogueModules();
    void ShiftModuleSelection(int n);
    void UpdateModuleButtons(ModuleGrid grid);
    void enterGrid(ModuleGrid grid);
    void swapSelected(int direction);

    InstrumentLink &m_link;
    ModuleGrid m_focus = ModuleGrid::Dialog;
};
