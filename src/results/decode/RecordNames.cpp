/*
 * Maps function codes to the functions that view their records by name. The table is filled once,
 * on the first RecordNames call, and handed out as const, so pointers returned by find stay valid.
 */
#include "results/decode/RecordNames.h"

void RecordNameTable::addView(std::initializer_list<const char *> codes, const ViewFn &view)
{
    for (const char *code : codes)
        views_.insert(QString::fromLatin1(code), view);
}

const RecordNameTable::ViewFn *RecordNameTable::find(const QString &code) const
{
    const auto it = views_.constFind(code);
    return it == views_.constEnd() ? nullptr : &it.value();
}

const RecordNameTable &RecordNames()
{
    static const RecordNameTable table = [] {
        RecordNameTable t;
        AddFrameRecordNames(t);
        AddInstallationRecordNames(t);
        AddInspectionRecordNames(t);
        return t;
    }();
    return table;
}
