/*
 * Simulates a serial line on a virtual clock. Scheduled bytes wait in m_pending until a reading
 * call finds their time reached and moves them to m_input, from which they are taken. Writes are
 * logged with their time and handed to the responder, which can schedule an answer. Time passes
 * here only in waitForInput(), so a loop that polls without waiting or advancing the clock sees no
 * later arrivals.
 */
#include "platform/serial/FakeSerialPort.h"

FakeSerialPort::FakeSerialPort(VirtualClock &clock)
    : m_clock(clock)
{
}

void FakeSerialPort::arriveIn(qint64 delayMs, const QByteArray &bytes)
{
    arriveAt(m_clock.nowMs() + qMax<qint64>(0, delayMs), bytes);
}

void FakeSerialPort::arriveAt(qint64 atMs, const QByteArray &bytes)
{
    // Goes behind arrivals of the same time, so equal times keep their scheduling order: with 10
    // and 20 pending, a new 10 lands between them. deliverDue() relies on this order, as it looks
    // only at the first entry.
    auto it = m_pending.begin();
    while (it != m_pending.end() && it->atMs <= atMs)
        ++it;
    m_pending.insert(it, Arrival{atMs, bytes});
}

QByteArray FakeSerialPort::written() const
{
    QByteArray all;
    for (const Write &w : m_writes)
        all += w.bytes;
    return all;
}

bool FakeSerialPort::setPortName(const QString &device)
{
    if (m_open)
        return false;
    m_device = device;
    return true;
}

void FakeSerialPort::setFraming(const SerialFraming &framing)
{
    // Both tables are indexed by the enum values and must follow the order of SerialParity and
    // SerialFlowControl.
    static const char parities[] = {'N', 'E', 'O'};
    static const char *const flows[] = {"none", "hardware", "software"};
    m_lineCalls.append(QStringLiteral("framing %1%2%3 flow %4")
                           .arg(framing.dataBits)
                           .arg(QLatin1Char(parities[int(framing.parity)]))
                           .arg(framing.stopBits)
                           .arg(QLatin1String(flows[int(framing.flowControl)])));
}

void FakeSerialPort::setDataTerminalReady(bool on)
{
    m_lineCalls.append(on ? QStringLiteral("DTR on") : QStringLiteral("DTR off"));
}

void FakeSerialPort::setRequestToSend(bool on)
{
    m_lineCalls.append(on ? QStringLiteral("RTS on") : QStringLiteral("RTS off"));
}

SerialOpenError FakeSerialPort::openDevice()
{
    const SerialOpenError error = m_openErrors.value(m_device, SerialOpenError::None);
    // A scripted failure leaves the port closed and the open count unchanged, and logs no "open".
    if (error != SerialOpenError::None) {
        m_error = QStringLiteral("cannot open ") + m_device;
        return error;
    }
    m_lineCalls.append(QStringLiteral("open"));
    m_open = true;
    ++m_openCount;
    m_input.clear();
    return SerialOpenError::None;
}

void FakeSerialPort::close()
{
    m_open = false;
    m_input.clear();
}

void FakeSerialPort::write(const QByteArray &bytes)
{
    if (!m_open)
        return;
    // Logged before the responder runs, so the responder already finds this write in writes().
    m_writes.append(Write{m_clock.nowMs(), bytes});
    if (m_responder)
        m_responder(*this, bytes);
}

void FakeSerialPort::deliverDue()
{
    while (!m_pending.isEmpty() && m_pending.first().atMs <= m_clock.nowMs()) {
        // Taken off the list even when the port is closed; the bytes are then lost.
        const Arrival arrival = m_pending.takeFirst();
        if (m_open)
            m_input += arrival.bytes;
    }
}

int FakeSerialPort::inputCount()
{
    if (!m_open)
        return 0;
    deliverDue();
    return static_cast<int>(m_input.size());
}

bool FakeSerialPort::readByte(char &byte)
{
    if (inputCount() == 0)
        return false;
    byte = m_input.at(0);
    m_input.remove(0, 1);
    return true;
}

QByteArray FakeSerialPort::read(int n)
{
    // Called for its side effect of moving due bytes into m_input.
    inputCount();
    const QByteArray taken = m_input.left(qMax(0, n));
    m_input.remove(0, taken.size());
    return taken;
}

QByteArray FakeSerialPort::readAll()
{
    inputCount();
    const QByteArray taken = m_input;
    m_input.clear();
    return taken;
}

void FakeSerialPort::purgeInput()
{
    deliverDue();
    m_input.clear();
}

void FakeSerialPort::purgeBoth()
{
    // Writes are logged at once, so there is no unsent output to discard, and the log stays.
    purgeInput();
}

void FakeSerialPort::waitForInput(int maxMs)
{
    if (!m_open)
        return;
    deliverDue();
    // At least 1 ms, so a loop that waits with 0 still moves time on. At time 100 with maxMs 50,
    // an arrival at 130 stops the clock at 130; one at 200 lets it run to 150.
    const qint64 limit = m_clock.nowMs() + qMax(1, maxMs);
    if (!m_pending.isEmpty() && m_pending.first().atMs <= limit)
        m_clock.advanceTo(m_pending.first().atMs);
    else
        m_clock.advanceTo(limit);
    deliverDue();
}
