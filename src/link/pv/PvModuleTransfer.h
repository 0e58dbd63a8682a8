#pragma once

#include "link/pv/PvModule.h"

class InstrumentLink;

// The PV module exchange with the two PV-capable models (VQ2718, VQ2719):
// the connection, the identity check, the count, the module reads and the
// list's replacement. Every message goes through UserMessages.
class PvModuleTransfer
{
public:
    explicit PvModuleTransfer(InstrumentLink &link);

    // btnReceiveInstrClick without the dialog: true when `modules` was replaced
    // by the instrument's list.
    bool receive(PvModuleList &modules);
    // btnSendInstrClick without the dialog: clears the instrument's list ("MCP")
    // and sends `modules`. True when every module was acknowledged.
    bool send(const PvModuleList &modules);

    // ReceivePvModules(n): modules 1 .. n into `modules`; false when the
    // transfer stopped on time-outs.
    bool ReceivePvModules(int n, PvModuleList &modules);
    // SendPvModules: true when every module was acknowledged (an empty list sends nothing).
    bool SendPvModules(const PvModuleList &modules);

    static bool IsPvModel(const QString &modelId);

private:
    // Connects and checks that the instrument is the chosen PV model; false
    // when nothing may be exchanged (the reason was shown).
    bool connectToPvModel(QString &modelId);
    void endConnection(const QString &modelId);
    // Reads a module's closing lines up to a status line (at most six).
    void readModuleEnd();

    InstrumentLink &m_link;
};
