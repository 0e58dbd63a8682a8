#include "results/writer/WriteResultMarkup.h"

#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowWriterContext.h"
#include "results/writer/RowWriterTable.h"

#include <QHash>

#include <iterator>

namespace {

QHash<QString, RowWriter> &writers()
{
    static QHash<QString, RowWriter> table = [] {
        QHash<QString, RowWriter> initial;
        for (const auto &[code, writer] : BuiltInRowWriters())
            initial.insert(code, writer);
        return initial;
    }();
    return table;
}

// The writers of the codes asked last. A document's lines use few codes, and
// the decoder hands each line the same shared code text: most lines find their
// writer by comparing a pointer. Emptied whenever the table changes.
struct RecentWriter
{
    QString code;
    const RowWriter *writer = nullptr;
    QStringList lastRows;  // the rows of the writer's last call (see RowWriterContext)
};
RecentWriter recentWriters[4];
unsigned nextRecent = 0;

void ForgetRecentWriters()
{
    for (RecentWriter &recent : recentWriters)
        recent = RecentWriter();
}

RecentWriter *FindWriter(const QString &code)
{
    for (RecentWriter &recent : recentWriters)
        if (recent.writer && recent.code.constData() == code.constData() && recent.code.size() == code.size())
            return &recent;
    const auto found = writers().constFind(code);
    if (found == writers().constEnd())
        return nullptr;
    RecentWriter &slot = recentWriters[nextRecent++ % std::size(recentWriters)];
    slot = RecentWriter{code, &found.value(), {}};
    return &slot;
}

}

void RegisterRowWriter(const QString &code, RowWriter writer)
{
    ForgetRecentWriters();
    if (writer)
        writers().insert(code, std::move(writer));
    else
        writers().remove(code);
}

RowWriter FindRowWriter(const QString &code)
{
    return writers().value(code);
}

bool HasRowWriter(const QString &code)
{
    return writers().contains(code);
}

void WriteResultMarkup(const TResultsContext &results, TStructItemData &item, const WrapGeometry &wrap)
{
    if (item.FP_String.isEmpty())
        return;
    RecentWriter *writer = FindWriter(results.ResultsData.Code);
    if (!writer)
        return;
    RowWriterContext context(results, item, wrap, &writer->lastRows);
    try {
        (*writer->writer)(context);
    } catch (const std::exception &) {
        // A value the writer could not handle: the rows written so far stay.
    }
}
