#pragma once

#include <QStringList>

class InstrumentLink;

// The choice of the COM port dialog without its widgets: the listed ports,
// the selected one and the baud index, how they are stored ("COMPort" holds
// the device path, "BaudRate" the index 0 to 6) and applied to the port.
class ComPortChoice
{
public:
    static constexpr int BaudRateCount = 7;
    // Bits per second of the baud indexes 0 to 6.
    static qint32 baudRate(int index);

    const QStringList &ports() const { return m_ports; }
    // Index of the selected entry, -1 for none.
    int selected() const { return m_selected; }
    QString selectedPort() const;
    void select(int index);
    // Selects the entry of the device; false (nothing changes) when it is not listed.
    bool selectPort(const QString &device);

    int baudIndex() const { return m_baudIndex; }
    // An index outside 0 to 6 falls back to 0.
    void setBaudIndex(int index);

    // Rebuilds the list; the selected device stays selected while it is
    // listed, else the first entry is.
    void FillComPortList(const QStringList &available);
    // Selects the stored port (or the first) and the stored baud index.
    void LoadPortSettings();
    // Sets the port's device and rate from the choice and the link's PortBaudRate.
    void ApplyPortSettings(InstrumentLink &link) const;
    // Stores the choice, then applies it.
    void SavePortSettings(InstrumentLink &link) const;

private:
    QStringList m_ports;
    int m_selected = -1;
    int m_baudIndex = 0;
};
