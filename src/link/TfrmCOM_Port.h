#pragma once

#include "link/ComPortChoice.h"

#include <QDialog>
#include <functional>

class InstrumentLink;
class PortAutoFinder;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class RefreshingComboBox;

// The COM port dialog: the serial port and baud rate of the link, the
// selected instrument model, and the search for a connected instrument.
// Created once at start (which already applies the stored choice to the
// port); shown modally by the main window's COM port command. OK applies
// and stores the choice, Cancel changes nothing.
class TfrmCOM_Port : public QDialog
{
    Q_OBJECT
public:
    using PortLister = std::function<QStringList()>;

    // `listPorts` gives the ports to offer (PortList::availablePorts by default).
    TfrmCOM_Port(InstrumentLink &link, QWidget *parent = nullptr, PortLister listPorts = {});
    ~TfrmCOM_Port() override;

    const ComPortChoice &choice() const { return m_choice; }

    void FillComPortList();
    void LoadPortSettings();
    void ApplyPortSettings();
    void SavePortSettings();

    // Runs the search (the Auto Find button).
    void AutoFindPort();

    // Controls, by their names in the dialog.
    QFrame *pnComPort;
    QGroupBox *rgComPort;
    QGroupBox *rgBaudRate;
    QButtonGroup *baudButtons;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnAutoFind;
    QPushButton *btnCancelAF;
    QLabel *lbAutoFinding;
    QPlainTextEdit *Memo1;
    QLabel *lbInstrModel1;
    QLabel *lbInstrModel;
    QFrame *GroupBox1;
    RefreshingComboBox *cbCOMPort;

protected:
    void showEvent(QShowEvent *event) override;
    void accept() override;

private:
    void FormCreate();
    void buildControls();
    // Shows the choice in the controls and takes it back from them.
    void showChoice();
    void takeChoice();
    void setSearching(bool searching);
    QString selectedModelText() const;

    InstrumentLink &m_link;
    PortLister m_listPorts;
    ComPortChoice m_choice;
    PortAutoFinder *m_finder = nullptr;  // while a search runs
    bool CancelAutoFind = false;
};
