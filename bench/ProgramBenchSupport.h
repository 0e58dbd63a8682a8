#pragma once

// What the benchmarks that run the whole program share: writing their generated
// files, opening a document as the Open command does, and the baseline of
// reading a file's lines and fields without building anything.
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QStringView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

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

}
