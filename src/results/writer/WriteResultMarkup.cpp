#include "results/writer/WriteResultMarkup.h"

#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowWriterContext.h"
#include "results/writer/RowWriterTable.h"

#include <QHash>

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

}

void RegisterRowWriter(const QString &code, RowWriter writer)
{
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
    const auto found = writers().constFind(results.ResultsData.Code);
    if (found == writers().constEnd())
        return;
    RowWriterContext context(results, item, wrap);
    try {
        (*found)(context);
    } catch (const std::exception &) {
        // A value the writer could not handle: the rows written so far stay.
    }
}
