#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

// Timestamped record of every byte on the line, one line per chunk:
//   <seconds.milliseconds> RX <hex bytes>   |<printable text>|   received from the program
//   <seconds.milliseconds> TX <hex bytes>   |<printable text>|   sent by the instrument
//   <seconds.milliseconds> -- <note>                           events (hang-up, ignored input)
// Each line is flushed at once, so a test can read the file while the simulator runs.
class Transcript
{
public:
    bool open(const QString &path, QString &error);
    void received(const QByteArray &bytes) { chunk("RX", bytes); }
    void sent(const QByteArray &bytes) { chunk("TX", bytes); }
    void note(const QString &text);

private:
    void chunk(const char *direction, const QByteArray &bytes);
    void writeLine(const QByteArray &line);

    QFile m_file;
    QElapsedTimer m_clock;
};
