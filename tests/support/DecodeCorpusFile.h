#pragma once

#include "platform/WholeNumber.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// The stored lines of the decoding corpus in one file
// (tests/fixtures/decode/corpus.txt), shared by the corpus tests, the
// decoding benchmark and the decoder fuzzer's seeds. One entry a line:
//     <result format version> TAB <market variant, may be empty> TAB <stored line>
// A text without a tab is a stored line of version 1 without a variant.
struct CorpusEntry
{
    qint32 protVer = 1;
    QString variant;
    QString line;

    QString toText() const { return QString::number(protVer) + u'\t' + variant + u'\t' + line; }

    static CorpusEntry fromText(const QString &text)
    {
        const QStringList parts = text.split(u'\t');
        if (parts.size() < 3)
            return CorpusEntry{1, QString(), text};
        return CorpusEntry{ParseWholeNumber(parts[0]).value_or(1), parts[1], parts.mid(2).join(u'\t')};
    }
};

// The corpus file's path in the source tree (KALIVANT_FIXTURES_DIR is set by the build).
inline QString DecodeCorpusPath(const QString &fixturesFolder)
{
    return fixturesFolder + QStringLiteral("/decode/corpus.txt");
}

// The entries of a corpus file in file order; none when it cannot be read.
inline QList<CorpusEntry> ReadCorpusFile(const QString &path)
{
    QList<CorpusEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
        entries.append(CorpusEntry::fromText(line.endsWith(u'\r') ? line.chopped(1) : line));
    return entries;
}
