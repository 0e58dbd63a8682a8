#pragma once

// What the benchmarks that run the whole program share: writing their generated
// files, opening a document as the Open command does, and the baseline of
// reading a file's lines and fields without building anything.
#include "app/integration/ShellResultServices.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/DocumentServices.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QStringView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace BenchSupport {

// A generated fixture file; the run stops when it cannot be written.
inline QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

// The Open command of the program, until its window has painted and no event waits.
inline TfrmChildForm *openLikeTheProgram(const QString &path)
{
    TfrmChildForm *window = DocumentCommands::FileOpenAccept(path);
    if (!window) {
        std::fprintf(stderr, "the document did not open\n");
        std::exit(1);
    }
    QApplication::processEvents();
    return window;
}

inline void closeWindow(TfrmChildForm *window)
{
    delete window;
    QApplication::processEvents();
}

// Times opening the document as the Open command does; closing it is not timed.
inline void timeOpening(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        TfrmChildForm *window = openLikeTheProgram(path);
        state.PauseTiming();
        closeWindow(window);
        state.ResumeTiming();
    }
}

// Reads the file, splits it into lines and the lines into fields: the least any
// reader of the file has to do.
inline void readAndSplitLines(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QString text = CodePage::decode(file.readAll());
        const QList<QStringView> lines = QStringView(text).split(QStringLiteral("\r\n"));
        qsizetype fields = 0;
        for (QStringView line : lines) {
            for (QStringView field : line.tokenize(QLatin1Char(';')))
                fields += field.isEmpty() ? 0 : 1;
        }
        benchmark::DoNotOptimize(fields);
    }
}

// The program's result services, in place while this lives.
class InstalledResultServices
{
public:
    InstalledResultServices() { SetDocumentServices(&m_services, &m_services, nullptr, nullptr); }
    ~InstalledResultServices() { SetDocumentServices(nullptr, nullptr, nullptr, nullptr); }
    InstalledResultServices(const InstalledResultServices &) = delete;
    InstalledResultServices &operator=(const InstalledResultServices &) = delete;

private:
    ShellResultServices m_services;
};

// `count` stored lines of an insulation tester for result n: insulation
// resistance and continuity, taking turns.
inline QStringList MeasurementLines(int result, int count)
{
    QStringList lines;
    for (int line = 0; line < count; ++line) {
        if (line % 2 == 0)
            lines += QStringLiteral("F;2;1;1;500;V;%1;MOhm;").arg(100 + (result + line) % 900);
        else
            lines += QStringLiteral("F;3;1;2;0.%1;Ohm;").arg(10 + (result + line) % 90);
    }
    return lines;
}

// A document of one Object with `fuses` fuses of `resultsPerFuse` results each;
// result n (counted over the document) is named `resultName` + its number under
// its fuse, has a date row and the stored lines `storedLines(n)`.
inline QByteArray GeneratedDocument(int fuses, int resultsPerFuse, const QString &resultName,
                                    const std::function<QStringList(int result)> &storedLines)
{
    QString text = QStringLiteral("Version: 3\r\nCodePage: 1252\r\n\r\n\r\n\r\n\r\n");
    for (const char *section : {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%", "$EndTableData%", "$ReportComments%"})
        text += QLatin1String(section) + QStringLiteral("\r\n------\r\n\r\n");
    text += QStringLiteral("$StructureItems%\r\n");
    int id = 0;
    auto block = [&text](int itemId, int parent, int previous, const QString &name, int type) {
        text += QStringLiteral("ID: %1\r\nPID: %2\r\nBID: %3\r\nName: %4\r\nType: %5\r\n")
                    .arg(itemId).arg(parent).arg(previous).arg(name).arg(type);
    };
    const int object = ++id;
    block(object, -1, -1, QStringLiteral("Object1"), 1);
    text += QStringLiteral("----------%1\r\n").arg(object);
    int previousFuse = -1;
    for (int f = 0; f < fuses; ++f) {
        const int fuse = ++id;
        block(fuse, object, previousFuse, QStringLiteral("Fuse%1").arg(f + 1), 5);
        text += QStringLiteral("----------%1\r\n").arg(fuse);
        previousFuse = fuse;
        int previousResult = -1;
        for (int r = 0; r < resultsPerFuse; ++r) {
            const int result = ++id;
            block(result, fuse, previousResult, resultName + QString::number(r + 1), 23);
            text += QStringLiteral("ProtVer: 2\r\nResText: X#PD05.03.2009  14:22:10\r\n");
            for (const QString &line : storedLines(result))
                text += QStringLiteral("FP_String: ") + line + QStringLiteral("\r\n");
            text += QStringLiteral("----------%1\r\n").arg(result);
            previousResult = result;
        }
    }
    return text.toLatin1();
}

}
