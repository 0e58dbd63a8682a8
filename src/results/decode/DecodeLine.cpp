#include "results/decode/DecodeLine.h"

#include "results/decode/CodeRegistry.h"
#include "results/decode/UnitPrefix.h"

#include <QStringBuilder>

void DecodeLine::splitUnitPrefix(QString &text, const QString &key)
{
    splitUnitPrefix(text, registry.findSplitKeyId(key));
}

void DecodeLine::splitUnitPrefix(QString &text, int splitKey)
{
    // The prefix goes to the unit straight from the field text, without a
    // text of its own: this runs for every prefixed field of every line.
    const qsizetype start = UnitPrefixStart(text);
    if (start == text.size())
        return;
    const QStringView prefix = QStringView(text).sliced(start);
    CodeRegistry::PrefixMode mode = CodeRegistry::PrefixMode::Prepend;
    if (QString *unit = registry.splitTarget(data(), unitCode, splitKey, mode)) {
        if (mode == CodeRegistry::PrefixMode::Replace)
            *unit = prefix.toString();
        else
            *unit = prefix % *unit;
    }
    text.truncate(start);
}
