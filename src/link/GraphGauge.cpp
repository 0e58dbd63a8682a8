/*
 * Turns the number of ";" received in a reply line into a percentage on the host's gauge. The
 * constructor picks a counting rule from the reported model, and onCharacter hands each character
 * to that rule. The counters are never reset, and m_lastShown keeps the gauge from being set again
 * before the next ";".
 */
#include "link/GraphGauge.h"

#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "platform/WholeNumber.h"
#include "platform/serial/MonotonicClock.h"

#include <QList>
#include <QtMath>

GraphGauge::GraphGauge(LinkHost &host, MonotonicClock &clock, const QString &reportedModel)
    : m_host(host)
    , m_clock(clock)
{
    if (reportedModel == QLatin1String("VQ 2718") || reportedModel == QLatin1String("VQ 2719"))
        m_kind = Kind::Insulation;
    else if (reportedModel == QLatin1String("VQ 2820") || reportedModel == QLatin1String("VQ 2815"))
        m_kind = Kind::Diagnostic;
}

bool GraphGauge::onCharacter(const QByteArray &line, char c)
{
    switch (m_kind) {
    case Kind::Insulation:
        return insulationCharacter(line, c);
    case Kind::Diagnostic:
        return diagnosticCharacter(line, c);
    case Kind::None:
        break;
    }
    return false;
}

void GraphGauge::show(int percent)
{
    m_host.setGraphGauge(qBound(0, percent, 100));
}

bool GraphGauge::insulationCharacter(const QByteArray &line, char c)
{
    if (c == ';')
        ++m_semicolons;
    if (m_semicolons == m_lastShown)
        return true;
    // Until the prefix is recognised m_lastShown stays -1, so each character comes here and tests
    // the line again.
    if (!m_active) {
        if (line.startsWith("F;12;5;")) {
            show(0);
            m_host.setGraphGaugeVisible(true);
            m_active = true;
        }
        return true;
    }
    // 37 ";" give 0 %, 421 give 50 % and 805 give 100 %; show() limits values outside that range.
    show(qRound((m_semicolons - 37) * 100.0 / 768.0));
    m_host.processMessages();
    m_lastShown = m_semicolons;
    return true;
}

bool GraphGauge::diagnosticCharacter(const QByteArray &line, char c)
{
    if (c == ';') {
        ++m_semicolons;
        // The third ";" completes the prefix, so the test is needed only at this count.
        if (m_semicolons == 3) {
            if (line.startsWith("F;202;2;"))
                m_startField = 28;
            else if (line.startsWith("F;204;2;"))
                m_startField = 34;
            else if (line.startsWith("F;206;2;"))
                m_startField = 40;
        }
    }
    const int r = m_startField;
    // False leaves the time-out running: other lines, and the fields before the curve, get no
    // extra time.
    if (r == 0 || m_semicolons < r)
        return false;
    if (m_semicolons == m_lastShown)
        return true;
    if (!m_active) {
        show(0);
        m_host.setGraphGaugeVisible(true);
        m_active = true;
        return true;
    }
    if (m_semicolons <= r + 1)
        return true;
    if (m_semicolons == r + 2 && c == ';') {
        // The field between the (r + 1)-th and the (r + 2)-th ";".
        const QList<QByteArray> fields = line.split(';');
        m_points = fields.size() > r + 1 ? ParseWholeNumber(QString::fromLatin1(fields.at(r + 1))).value_or(0) : 0;
    }
    // A point count of 0 or no number gives no scale: the gauge stays where it is.
    if (m_points > 0) {
        // Full scale is three ";" per point: with r = 28 and 100 points, 180 ";" give 150 * 100 /
        // 300 = 50 %.
        const int percent = qMin(100, qRound((m_semicolons - r - 2) * 100.0 / (3.0 * m_points)));
        show(percent);
        // Without m_paused each further ";" at 100 % would hold up reception again.
        if (percent == 100 && !m_paused) {
            m_paused = true;
            m_clock.sleepMs(LinkTiming::GraphFullPauseMs);
        }
    }
    m_host.processMessages();
    m_lastShown = m_semicolons;
    return true;
}
