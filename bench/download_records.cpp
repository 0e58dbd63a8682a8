// A record-by-record download of 1,000 records from the instrument simulator
// over a pseudo-terminal without line pacing. Besides the time it reports the
// program's own time per record: the total less the fixed protocol pauses and
// less the time spent waiting for the instrument's bytes.
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/download/DownloadFile.h"
#include "link/download/RecordDownload.h"
#include "platform/serial/QtSerialPort.h"
#include "platform/serial/SteadyClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Records = 1000;

// The real clock, adding up the fixed pauses.
class PauseCountingClock final : public MonotonicClock
{
public:
    qint64 nowMs() const override { return m_clock.nowMs(); }
    void sleepMs(int ms) override
    {
        m_pausedMs += ms;
        m_clock.sleepMs(ms);
    }
    qint64 m_pausedMs = 0;

private:
    SteadyClock m_clock;
};

// The real port, adding up the time spent waiting for input and the bytes
// that travel the line.
class WaitCountingPort final : public QtSerialPort
{
public:
    void waitForInput(int maxMs) override
    {
        QElapsedTimer timer;
        timer.start();
        QtSerialPort::waitForInput(maxMs);
        m_waitedNs += timer.nsecsElapsed();
    }
    void write(const QByteArray &bytes) override
    {
        m_lineBytes += bytes.size();
        QtSerialPort::write(bytes);
    }
    bool readByte(char &byte) override
    {
        const bool taken = QtSerialPort::readByte(byte);
        m_lineBytes += taken ? 1 : 0;
        return taken;
    }
    qint64 m_waitedNs = 0;
    qint64 m_lineBytes = 0;
};

// What the summary line reports.
struct Figures
{
    double ownMsPerRecord = -1;
    double lineMsPerRecord = -1;  // the baseline: the record's bytes at the fastest rate
};
Figures g_figures;

// The fastest rate of the port settings; 10 bits a byte (start, 8 data, stop).
constexpr double FastestBaud = 256000;

class Host final : public LinkHost
{
public:
    Host()
    {
        setProtocolGeneration(3);
        checkModel(QStringLiteral("VQ2905M"));
    }
};

QString WriteProfile(const QTemporaryDir &folder)
{
    QFile records(folder.filePath(QStringLiteral("bench.records")));
    records.open(QIODevice::WriteOnly);
    for (int r = 1; r <= Records; ++r) {
        if (r > 1)
            records.write("---\n");
        records.write(QStringLiteral("P2;4;1;1;%1;3;%2;5;0;0\nV;1\nD;14;05;2025;10;12\nF;6;0;1;-.--;0.12\n")
                          .arg(1 + r / 100).arg(1 + r % 100).toLatin1());
    }
    QFile profile(folder.filePath(QStringLiteral("bench.profile")));
    profile.open(QIODevice::WriteOnly);
    profile.write("family = text\ngeneration = 3\nfamily_code = 51\nmodel = VQ 2905M\nlevels = 4\ncrc = 1\n"
                  "crc_lines = F,P,D,V\nrecords = bench.records\n");
    return profile.fileName();
}

void DownloadRecords(benchmark::State &state)
{
    QTemporaryDir folder;
    QProcess simulator;
    simulator.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/simulator/kalivant-simulator"),
                    {QStringLiteral("--profile"), WriteProfile(folder)});
    if (!simulator.waitForStarted(5000) || !simulator.waitForReadyRead(5000)) {
        state.SkipWithError("the instrument simulator did not start");
        return;
    }
    const QString device = QString::fromLocal8Bit(simulator.readLine()).trimmed();

    PauseCountingClock clock;
    WaitCountingPort port;
    Host host;
    InstrumentLink link(port, clock, host);
    port.setPortName(device);
    double overheadMs = 0;
    for (auto _ : state) {
        QElapsedTimer total;
        total.start();
        clock.m_pausedMs = 0;
        port.m_waitedNs = 0;
        port.m_lineBytes = 0;
        if (!link.ConnectInstrument('A')) {
            state.SkipWithError("no connection to the simulator");
            break;
        }
        DownloadFile file;
        file.create(folder.filePath(QStringLiteral("#DownLoad1#")));
        file.openForAppend();
        const bool ok = RecordDownload(link, file, QStringLiteral("VQ2905M")).DownloadMemoryRecords(Records);
        file.close();
        link.DisconnectInstrument('A');
        if (!ok) {
            state.SkipWithError("the download failed");
            break;
        }
        const double ownMs = total.nsecsElapsed() / 1e6 - double(clock.m_pausedMs) - port.m_waitedNs / 1e6;
        overheadMs = ownMs / Records;
        g_figures.lineMsPerRecord = double(port.m_lineBytes) * 10 * 1000 / FastestBaud / Records;
    }
    state.counters["own_ms_per_record"] = overheadMs;
    g_figures.ownMsPerRecord = overheadMs;
    simulator.terminate();
    simulator.waitForFinished(3000);
}

}

BENCHMARK(DownloadRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // No goal is set for this figure; it is compared with the time the line
    // itself needs for a record at the fastest rate, which the program's own
    // work should stay below to keep up with the instrument.
    if (g_figures.ownMsPerRecord >= 0)
        std::printf("own ms per record %.3f (goal: none set; compared with the line's own time per record at %.0f baud, "
                    "%.1f ms: ratio %.3f)\n",
                    g_figures.ownMsPerRecord, FastestBaud, g_figures.lineMsPerRecord,
                    g_figures.ownMsPerRecord / g_figures.lineMsPerRecord);
    return 0;
}
