/*
 * Keeps a port selection and a baud index within range and carries them between the settings key,
 * the port list and the link's serial port. FillComPortList has to run before LoadPortSettings,
 * because a stored device can be selected only when it is already listed.
 */
#include "link/ComPortChoice.h"

#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "platform/SettingsKey.h"
#include "platform/serial/SerialPort.h"

#include <array>

namespace {

constexpr std::array<qint32, ComPortChoice::BaudRateCount> kBaudRates = {4800, 9600, 19200, 38400, 57600, 115200, 256000};

const QString kPortValue = QStringLiteral("COMPort");
const QString kBaudValue = QStringLiteral("BaudRate");

}

qint32 ComPortChoice::baudRate(int index)
{
    return index >= 0 && index < BaudRateCount ? kBaudRates[static_cast<size_t>(index)] : kBaudRates[0];
}

QString ComPortChoice::selectedPort() const
{
    return m_selected >= 0 && m_selected < m_ports.size() ? m_ports.at(m_selected) : QString();
}

void ComPortChoice::select(int index)
{
    m_selected = index >= 0 && index < m_ports.size() ? index : -1;
}

bool ComPortChoice::selectPort(const QString &device)
{
    const int index = static_cast<int>(m_ports.indexOf(device));
    if (index < 0)
        return false;
    m_selected = index;
    return true;
}

void ComPortChoice::setBaudIndex(int index)
{
    m_baudIndex = index >= 0 && index < BaudRateCount ? index : 0;
}

void ComPortChoice::FillComPortList(const QStringList &available)
{
    // Read before the list is replaced: m_selected is an index and could point to another device
    // in the new list.
    const QString remembered = selectedPort();
    m_ports = available;
    m_ports.removeDuplicates();
    m_selected = -1;
    if (!remembered.isEmpty())
        selectPort(remembered);
    if (m_selected < 0 && !m_ports.isEmpty())
        m_selected = 0;
}

void ComPortChoice::LoadPortSettings()
{
    try {
        SettingsKey key;
        if (!key.open(SettingsKey::rootPath(), false))
            return;
        // This is the fallback, since selectPort changes nothing when the stored device is not
        // listed.
        if (!m_ports.isEmpty())
            m_selected = 0;
        if (key.valueExists(kPortValue))
            selectPort(key.readString(kPortValue));
        if (key.valueExists(kBaudValue))
            setBaudIndex(key.readInteger(kBaudValue));
    } catch (const std::exception &) {
        // A value that cannot be read keeps the current choice.
    }
}

void ComPortChoice::ApplyPortSettings(InstrumentLink &link) const
{
    QString device = selectedPort();
    // Nothing is selected after select() got an index outside the list; the first port then stands
    // in, but m_selected stays -1.
    if (device.isEmpty() && !m_ports.isEmpty())
        device = m_ports.first();
    if (!device.isEmpty())
        link.port().setPortName(device);  // refused while the port is open
    link.port().setBaudRate(baudRate(m_baudIndex));
    link.PortBaudRate = baudRate(m_baudIndex);
    link.host().processMessages();
}

void ComPortChoice::SavePortSettings(InstrumentLink &link) const
{
    try {
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), true)) {
            // With nothing selected, the port stored earlier is kept instead of being overwritten
            // by an empty text.
            if (!selectedPort().isEmpty())
                key.writeString(kPortValue, selectedPort());
            key.writeInteger(kBaudValue, m_baudIndex);
        }
    } catch (const std::exception &) {
        // Settings that cannot be written are skipped without a message.
    }
    // Outside the try block, so the link gets the choice even when storing it threw an exception.
    ApplyPortSettings(link);
}
