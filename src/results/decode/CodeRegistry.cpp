#include "results/decode/CodeRegistry.h"

#include "common/LangText.h"
#include "results/decode/DecodeFamilies.h"

void CodeRegistry::addCode(const QString &code, int unitCode, FieldFn field, StartFn start)
{
    Q_ASSERT(!codes_.contains(code));
    codes_.insert(code, CodeEntry{unitCode, std::move(start), std::move(field)});
}

const CodeRegistry::CodeEntry *CodeRegistry::find(const QString &code) const
{
    const auto it = codes_.constFind(code);
    return it == codes_.constEnd() ? nullptr : &it.value();
}

void CodeRegistry::clearResults(TResultsData &data) const
{
    data.Code.clear();
    for (const auto &reset : resets_)
        reset(data);
}

void CodeRegistry::setResultUnits(TResultsData &data, int unitCode) const
{
    const auto it = units_.constFind(unitCode);
    if (it == units_.constEnd())
        return;
    for (const auto &apply : it.value())
        apply(data);
}

QString *CodeRegistry::splitTarget(TResultsData &data, int unitCode, const QString &key, PrefixMode &mode) const
{
    const auto it = splitKeys_.constFind(splitKeyName(unitCode, key));
    if (it == splitKeys_.constEnd())
        return nullptr;
    mode = it->mode;
    return it->unit(data);
}

QString CodeRegistry::languageText(const QString &key)
{
    return LangText(key);
}

QString CodeRegistry::splitKeyName(int unitCode, const QString &key)
{
    return QString::number(unitCode) + u'/' + key;
}

const CodeRegistry &DecodeRegistry()
{
    static const CodeRegistry registry = [] {
        CodeRegistry r;
        RegisterDecodeFamilies(r);
        return r;
    }();
    return registry;
}
