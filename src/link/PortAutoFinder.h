#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ComPortChoice;
class InstrumentLink;

// The search of the COM port dialog for a connected instrument: the ready
// request of each protocol family, first at the port and rate chosen now,
// then at every listed port and every rate, until an instrument answers.
// When one answers the choice keeps that port and rate, the model is
// identified and checked in the Model menu, and a message names the port and
// rate; otherwise the old choice comes back and the failure is reported.
class PortAutoFinder
{
public:
    using PortLister = std::function<QStringList()>;
    // `listPorts` gives the ports to search (PortList::availablePorts by default).
    PortAutoFinder(InstrumentLink &link, ComPortChoice &choice, PortLister listPorts = {});

    // Set by the dialog's Cancel button; the search stops at its next check.
    bool CancelAutoFind = false;

    // Runs the whole search; true when an instrument was found.
    bool AutoFindPort();

    // Hidden probe log, one line per event.
    const QStringList &probeLog() const { return m_log; }
    // Family group that answered: 'A' text, 'B' binary, 'C' oldest, 0 none.
    char foundGroup() const { return m_found; }
    // Text for the dialog's model label after a find; empty when unchanged.
    const QString &modelLabel() const { return m_label; }

private:
    enum class Outcome { NotFound, Found, Stopped };

    bool groupTakesPart(char group, const QString &target) const;
    Outcome searchGroup(char group, int pass);
    Outcome searchRates(char group, int pass, int portIndex);
    Outcome probeWindow(char group);
    // One poll of a try; Found when the group's answer came.
    Outcome pollAnswer(char group, qint64 &tryStart, bool &tryOver);
    // Opens the port when closed and logs the step; false when opening failed.
    bool openLogged(int step, char group);
    void closeQuietly();
    void identifyFound();
    void reportResult(const QString &rememberedPort, int rememberedBaud);

    InstrumentLink &m_link;
    ComPortChoice &m_choice;
    PortLister m_listPorts;
    QStringList m_log;
    char m_found = 0;
    QString m_label;
};
