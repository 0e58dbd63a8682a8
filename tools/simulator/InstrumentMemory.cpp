/*
 * Reads the profile's memory files into lists that the simulated instruments answer from. Each
 * file goes through readLines(), which removes comments and decodes escapes; the lines are then
 * kept as they are, grouped at "---", or turned from hexadecimal into bytes. A key without a path
 * gives no lines and is no error. Loading stops at the first failure, with the lists read before
 * it already filled.
 */
#include "InstrumentMemory.h"

#include "ByteEscapes.h"
#include "SimulatorProfile.h"

#include <QFile>

namespace {

bool readLines(const QString &path, QList<QByteArray> &lines, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    for (QByteArray line : file.readAll().split('\n')) {
        // Accepts files with CR LF line ends; a CR meant as data has to be written as an escape.
        if (line.endsWith('\r'))
            line.chop(1);
        // Escapes are decoded only after splitting and the comment test, so "\x0A" doesn't break a
        // line and "\x23" can begin one with "#".
        if (!line.startsWith('#'))
            lines.append(WithByteEscapes(line));
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

// Groups of lines separated by "---"; empty lines inside a group are kept.
QList<QList<QByteArray>> groups(const QList<QByteArray> &lines)
{
    QList<QList<QByteArray>> result;
    QList<QByteArray> current;
    for (const QByteArray &line : lines) {
        if (line.trimmed() == "---") {
            result.append(current);
            current.clear();
        } else {
            current.append(line);
        }
    }
    // A "---" at the very end adds no empty group, but two in a row do.
    if (!current.isEmpty())
        result.append(current);
    return result;
}

bool hexLines(const QList<QByteArray> &lines, QList<QByteArray> &blocks, const QString &path, QString &error,
              QList<QByteArrayList> *graphs = nullptr)
{
    for (const QByteArray &line : lines) {
        if (graphs && line.startsWith("graph ")) {
            if (blocks.isEmpty()) {
                error = QStringLiteral("%1: a graph text before the first block").arg(path);
                return false;
            }
            // Brings the list level with the blocks so far, leaving empty entries for those
            // without a text. A graph line after the third block fills entry 2; a second one for
            // the same block replaces the first.
            graphs->resize(blocks.size());
            graphs->last() = line.mid(6).split('|');
            continue;
        }
        // Spacing is free: "01 0A FF" and "010AFF" give the same three bytes.
        const QByteArray digits = line.simplified().replace(' ', QByteArray());
        if (digits.isEmpty())
            continue;
        if (digits.size() % 2 != 0) {
            error = QStringLiteral("%1: odd number of hexadecimal digits: %2").arg(path, QString::fromLatin1(line));
            return false;
        }
        blocks.append(QByteArray::fromHex(digits));
    }
    return true;
}

}

bool InstrumentMemory::load(const SimulatorProfile &profile, QString &error)
{
    // Clears the shared list first, because readLines() appends to it.
    auto read = [&](const char *key, QList<QByteArray> &lines) {
        lines.clear();
        const QString path = profile.path(QString::fromLatin1(key));
        return path.isEmpty() || readLines(path, lines, error);
    };
    QList<QByteArray> lines;
    for (auto [key, target] : {std::pair{"records", &records}, {"structure", &structure}, {"results", &results}}) {
        if (!read(key, lines))
            return false;
        *target = groups(lines);
    }
    for (auto [key, target] : {std::pair{"names", &names}, {"modules", &modules}}) {
        if (!read(key, lines))
            return false;
        *target = lines;
    }
    graphs.clear();
    for (auto [key, target] : {std::pair{"blocks", &blocks}, {"oldest", &oldestRecords}}) {
        QList<QByteArrayList> *graphTexts = target == &blocks ? &graphs : nullptr;
        if (!read(key, lines) || !hexLines(lines, *target, profile.path(QString::fromLatin1(key)), error, graphTexts))
            return false;
    }
    // Blocks after the last graph line get empty entries, so both lists have the same length and
    // one index fits both.
    graphs.resize(blocks.size());
    return true;
}
