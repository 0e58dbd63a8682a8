#pragma once

// What every benchmark program of this folder shares: the figures it prints its
// ratios from, and the set-up of a program that runs the real code without a
// person in front of it.
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "platform/AppPaths.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's CPU and wall time for the ratios printed at the end:
// with repetitions the median (the steadiest figure on a shared machine),
// otherwise the run itself.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                cpu[run.run_name.function_name] = run.GetAdjustedCPUTime();
                wall[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu;
    std::map<std::string, double> wall;
};

namespace BenchSupport {

// Before the QApplication: no display, and the settings and data of the run stay
// out of the user's folders.
inline void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

// After the QApplication: the resources of the source tree, English texts, and a
// message box stops the run instead of waiting for a person.
inline void useSourceResources()
{
    AppPaths::setProgramFolder(QStringLiteral(KALIVANT_SOURCE_DIR "/resources"));
    SetLanguageFile(AppPaths::programFile(QStringLiteral("English.ini")));
    UserMessages::setResponder([](const UserMessages::Message &message) -> UserMessages::Answer {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        std::exit(1);
    });
}

// The program's QApplication, made on first use (before any widget or font) for the
// benchmarks that build their fixtures lazily; its settings live in a scratch folder.
inline QApplication &application(const char *programName)
{
    static QTemporaryDir home;
    prepareEnvironment();
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    static int argc = 1;
    static QByteArray name(programName);
    static char *argv[] = {name.data(), nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Runs the benchmarks with their repetitions taking turns, so that a change in
// the load of a shared machine falls on all of them alike.
inline void runInterleaved(int argc, char **argv, RatioReporter &reporter)
{
    std::vector<char *> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

}
