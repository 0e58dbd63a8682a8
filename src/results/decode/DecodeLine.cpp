#include "results/decode/DecodeLine.h"

#include "results/decode/CodeRegistry.h"
#include "results/decode/UnitPrefix.h"

void DecodeLine::splitUnitPrefix(QString &text, const QString &key)
{
    const QString prefix = TakeUnitPrefix(text);
    if (prefix.isEmpty())
        return;
    CodeRegistry::PrefixMode mode = CodeRegistry::PrefixMode::Prepend;
    if (QString *unit = registry.splitTarget(data(), unitCode, key, mode))
        *unit = mode == CodeRegistry::PrefixMode::Replace ? prefix : prefix + *unit;
}
