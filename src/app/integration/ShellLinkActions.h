#pragma once

#include "app/commands/LinkActions.h"
#include "link/InstrumentLink.h"
#include "link/instrdata/ServiceModes.h"
#include "platform/serial/SteadyClock.h"

#include <QPointer>

class QWidget;
class TfrmCOM_Port;
class TfrmInstrData;
class TfrmMainForm;
class TfrmPVModuls;
struct TInstrumentData;

// The main window's instrument commands carried out by the instrument link: one link
// over the main window's serial port and a steady clock for the whole run, the COM port
// dialog on that link and the Download command.
class ShellLinkActions : public LinkActions
{
public:
    explicit ShellLinkActions(TfrmMainForm &mainForm);

    void download() override;
    bool comPort() override;
    void sendStructure() override;
    void instrumentData() override;
    void pvModules() override;
    bool isServiceWord(const QString &argument) const override;

    InstrumentLink &link() { return m_link; }
    // The COM port dialog of the run (created once at start-up, which applies the stored
    // port and baud rate to the port).
    TfrmCOM_Port *createComPortDialog(QWidget *parent);
    // The instrument-data and PV module dialogs of the run, created once at start-up.
    TfrmInstrData *createInstrumentDataDialog(QWidget *parent);
    TfrmPVModuls *createPvModulesDialog(QWidget *parent);
    // Document activation shows a document's identity in the instrument-data dialog.
    void showInstrumentIdentity(const TInstrumentData *data);

private:
    TfrmMainForm &m_main;
    SteadyClock m_clock;
    InstrumentLink m_link;
    QPointer<TfrmCOM_Port> m_comPort;
    QPointer<TfrmInstrData> m_instrumentData;
    QPointer<TfrmPVModuls> m_pvModules;
    ServiceSettings m_service;
    bool m_downloading = false;
};
