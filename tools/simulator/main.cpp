// kalivant-simulator: plays a hand-held instrument on a pseudo-terminal.
//
//   kalivant-simulator --profile FILE [--transcript FILE] [--set KEY=VALUE]... [--link PATH]
//
// Prints the device path it serves as the first line on standard output, then
// answers until it is terminated (or hangs up by the "hangup_after" fault).
// The profile keys are listed in README.md beside this file.

#include "BinaryInstrument.h"
#include "FaultPlan.h"
#include "InstrumentMemory.h"
#include "LineWatcher.h"
#include "OldestInstrument.h"
#include "PseudoTerminal.h"
#include "ReplyChannel.h"
#include "SimulatorProfile.h"
#include "TextInstrument.h"
#include "Transcript.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <csignal>
#include <unistd.h>
#include <memory>

namespace {

// Messages go to standard error, as standard output carries the device path. The returned 2
// becomes the exit status of main().
int fail(const QString &message)
{
    QTextStream(stderr) << "kalivant-simulator: " << message << '\n';
    return 2;
}

// SIGTERM and SIGINT end the event loop through a pipe (the only safe way out of a handler).
int signalPipe[2] = {-1, -1};

void quitOnSignal(int)
{
    // Only the arrival of a byte counts, not its value: it wakes the notifier on the read end,
    // which quits the loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalivant-simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays an instrument on a pseudo-terminal for tests of the serial link."));
    parser.addHelpOption();
    const QCommandLineOption profileOption(QStringLiteral("profile"), QStringLiteral("Instrument profile (key = value lines)."), QStringLiteral("file"));
    const QCommandLineOption transcriptOption(QStringLiteral("transcript"), QStringLiteral("Write every byte on the line to this file."), QStringLiteral("file"));
    const QCommandLineOption setOption(QStringLiteral("set"), QStringLiteral("Override a profile key."), QStringLiteral("key=value"));
    const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("Also make the device reachable under this path (symbolic link)."), QStringLiteral("path"));
    parser.addOptions({profileOption, transcriptOption, setOption, linkOption});
    parser.process(app);

    SimulatorProfile profile;
    QString error;
    if (parser.isSet(profileOption) && !profile.load(parser.value(profileOption), error))
        return fail(error);
    // Overrides come after the profile file, so they replace its values, and before anything reads
    // the profile. The split is at the first equals sign: "a=b=c" sets key "a" to "b=c", while
    // "=c" is refused for its empty key.
    for (const QString &assignment : parser.values(setOption)) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return fail(QStringLiteral("--set needs key=value: ") + assignment);
        profile.set(assignment.left(equals), assignment.mid(equals + 1));
    }

    InstrumentMemory memory;
    if (!memory.load(profile, error))
        return fail(error);
    Transcript transcript;
    if (!transcript.open(parser.value(transcriptOption), error))
        return fail(error);
    PseudoTerminal line;
    if (!line.open(error))
        return fail(error);
    if (parser.isSet(linkOption)) {
        // QFile::link() does not overwrite, so a link left by an earlier run has to go first.
        QFile::remove(parser.value(linkOption));
        if (!QFile::link(line.devicePath(), parser.value(linkOption)))
            return fail(QStringLiteral("cannot create the link ") + parser.value(linkOption));
    }

    LineWatcher watcher(line.devicePath(), transcript);
    FaultPlan faults(profile);
    ReplyChannel channel(line, transcript);
    const QString family = profile.text(QStringLiteral("family"), QStringLiteral("text"));
    // Declared after the objects handed to the instrument, so it is destroyed before them.
    std::unique_ptr<SimulatedInstrument> instrument;
    if (family == QLatin1String("text"))
        instrument = std::make_unique<TextInstrument>(profile, memory, faults, channel, transcript);
    else if (family == QLatin1String("binary"))
        instrument = std::make_unique<BinaryInstrument>(profile, memory, faults, channel, transcript);
    else if (family == QLatin1String("oldest"))
        instrument = std::make_unique<OldestInstrument>(profile, memory, faults, channel, transcript);
    else
        return fail(QStringLiteral("unknown family \"%1\" (text, binary or oldest)").arg(family));

    QSocketNotifier notifier(line.masterFd(), QSocketNotifier::Read);
    // Reading stops before the line is hung up, so the notifier no longer fires for that
    // descriptor. The event loop then runs another 100 ms before it quits. The captured locals
    // stay valid because the loop runs inside main().
    instrument->onHangUp = [&] {
        notifier.setEnabled(false);
        channel.clear();
        line.hangUp();
        QTimer::singleShot(100, &app, &QCoreApplication::quit);
    };
    const qint32 answeringRate = profile.number(QStringLiteral("baud"));
    // Bytes are recorded before any check, so the transcript also shows input that gets no answer.
    // The line speed is read anew for each chunk, which lets the program change it while running;
    // with an answeringRate of 9600, a chunk at 4800 is only noted. A rate of zero or less accepts
    // every speed.
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        const QByteArray bytes = line.readAvailable();
        if (bytes.isEmpty())
            return;
        transcript.received(bytes);
        if (faults.silent())
            return;
        const qint32 rate = line.lineSpeed();
        if (answeringRate > 0 && rate != answeringRate) {
            transcript.note(QStringLiteral("not understood at %1 baud").arg(rate));
            return;
        }
        instrument->receive(bytes);
    });

    // The pipe and its notifier must exist before the handlers are installed, since quitOnSignal()
    // writes to the pipe at once.
    if (::pipe(signalPipe) != 0)
        return fail(QStringLiteral("cannot create a pipe"));
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, quitOnSignal);
    std::signal(SIGINT, quitOnSignal);
    // Printed only when the line, the instrument and the signal handlers are set up, so whoever
    // reads the path may connect or terminate the process straight away. Qt::endl also flushes,
    // which matters when standard output is a pipe.
    QTextStream(stdout) << line.devicePath() << Qt::endl;
    transcript.note(QStringLiteral("serving %1 as a %2 instrument").arg(line.devicePath(), family));
    const int status = app.exec();
    // Reached after a hang-up as well as after SIGTERM or SIGINT, because both end the loop by
    // quit() rather than ending the process directly.
    if (parser.isSet(linkOption))
        QFile::remove(parser.value(linkOption));
    return status;
}
