#pragma once

#include <QByteArray>
#include <QString>

class LinkHost;
class MonotonicClock;

// The graph gauge of the transfer window while a recorded graph arrives as
// one long reply line. Only four models send such lines; for them the gauge
// follows the count of ";" and the line's time-out becomes a limit on the
// gap between characters. One object serves one line.
class GraphGauge
{
public:
    GraphGauge(LinkHost &host, MonotonicClock &clock, const QString &reportedModel);

    // After each character appended to the line. True when the line's
    // time-out clock starts again at this character.
    bool onCharacter(const QByteArray &line, char c);

private:
    enum class Kind { None, Insulation, Diagnostic };
    bool insulationCharacter(const QByteArray &line, char c);
    bool diagnosticCharacter(const QByteArray &line, char c);
    void show(int percent);

    LinkHost &m_host;
    MonotonicClock &m_clock;
    Kind m_kind = Kind::None;
    int m_semicolons = 0;
    int m_lastShown = -1;
    bool m_active = false;
    bool m_paused = false;
    int m_startField = 0;  // r: the field where the curve begins; 0 for no graph line
    int m_points = 0;      // N: number of points announced
};
