/*
 * Keeps the decoding tables and answers the decoder's lookups by function code, unit code and
 * split key. Registration fills the tables, finishRegistration links them, and DecodeRegistry then
 * hands out the one shared registry as const. For a line, the record is reset first and gets its
 * default units next, before its fields are decoded. Language texts live outside the registry, in
 * a cache per thread.
 */
#include "results/decode/CodeRegistry.h"

#include "common/LangText.h"
#include "results/decode/DecodeFamilies.h"

#include <atomic>
#include <optional>

void CodeRegistry::addCode(const QString &code, int unitCode, std::ptrdiff_t record, FieldFn field, StartFn start)
{
    Q_ASSERT(!codes_.contains(code));
    CodeEntry entry{unitCode, std::move(start), std::move(field)};
    entry.record = record;
    codes_.insert(code, std::move(entry));
}

void CodeRegistry::finishRegistration()
{
    // The entries point into resets_ and units_, so nothing may be registered afterwards: an
    // insertion into the QHash can move its plans.
    for (CodeEntry &entry : codes_) {
        const auto reset = resets_.find(entry.record);
        Q_ASSERT(reset != resets_.end());
        entry.reset = reset == resets_.end() ? nullptr : &reset->second;
        const auto units = units_.constFind(entry.unitCode);
        entry.units = units == units_.constEnd() ? nullptr : &units.value();
    }
}

const TResultsData &CodeRegistry::keyProbe()
{
    static const TResultsData probe;
    return probe;
}

const CodeRegistry::CodeEntry *CodeRegistry::find(const QString &code) const
{
    const auto it = codes_.constFind(code);
    return it == codes_.constEnd() ? nullptr : &it.value();
}

void CodeRegistry::clearResults(TResultsData &data, const CodeEntry *entry) const
{
    data.Code.clear();
    // A known code touches its own record alone; the other records keep what earlier lines left in
    // them.
    if (entry) {
        if (entry->reset)
            (*entry->reset)(data);
        return;
    }
    for (const auto &[record, reset] : resets_)
        reset(data);
}

void CodeRegistry::setResultUnits(TResultsData &data, const CodeEntry &entry) const
{
    if (!entry.units)
        return;
    // Has to come before the units are applied, since they read the cached texts and would
    // otherwise take those of the previous language.
    if (entry.units->fromLanguage)
        followLanguageFile();
    for (const auto &apply : entry.units->records)
        apply(data);
}

QString *CodeRegistry::splitTarget(TResultsData &data, int unitCode, int splitKey, PrefixMode &mode) const
{
    // The same key can lead to different units under different unit codes. When the pair is not
    // found, mode is left unchanged.
    const auto it = splitKeys_.constFind(splitKeyPlace(unitCode, splitKey));
    if (it == splitKeys_.constEnd())
        return nullptr;
    mode = it->mode;
    return it->unit(data);
}

int CodeRegistry::splitKeyId(const QString &key)
{
    const auto known = splitKeyIds_.constFind(key);
    if (known != splitKeyIds_.constEnd())
        return *known;
    // The size before the insertion is the next free number, so ids run 0, 1, 2 without gaps.
    const int id = int(splitKeyIds_.size());
    splitKeyIds_.insert(key, id);
    return id;
}

namespace {

// Unit texts looked up by language key for the language file in use, by slot.
struct LanguageUnitTexts
{
    quint64 languageGeneration = ~quint64(0);  // none read yet
    std::vector<std::optional<QString>> texts;
};

LanguageUnitTexts &languageUnitTexts()
{
    // One cache per thread, so no lock is needed.
    thread_local LanguageUnitTexts cache;
    return cache;
}

}

void CodeRegistry::followLanguageFile()
{
    // A number, not the file name, tells that the file changed: this runs for every line.
    LanguageUnitTexts &cache = languageUnitTexts();
    const quint64 current = LanguageGeneration();
    if (current != cache.languageGeneration) {
        cache.languageGeneration = current;
        cache.texts.clear();
    }
}

const QString &CodeRegistry::languageText(int slot, const QString &key)
{
    std::vector<std::optional<QString>> &texts = languageUnitTexts().texts;
    // Slot 4 on an empty cache makes 5 places, of which the other four stay unread. The optional
    // tells an unread text from an empty one. The returned reference holds until the cache next
    // grows or is cleared.
    if (size_t(slot) >= texts.size())
        texts.resize(size_t(slot) + 1);
    std::optional<QString> &text = texts[size_t(slot)];
    if (!text)
        text = LangText(key);
    return *text;
}

int CodeRegistry::newLanguageSlot()
{
    // Atomic, so that registries built on different threads never share a slot.
    static std::atomic<int> next{0};
    return next++;
}

const CodeRegistry &DecodeRegistry()
{
    // Built once, even when threads ask for it at the same time. Returning it moves the tables at
    // most, which leaves their elements in place and the entries' pointers valid.
    static const CodeRegistry registry = [] {
        CodeRegistry r;
        RegisterDecodeFamilies(r);
        r.finishRegistration();
        return r;
    }();
    return registry;
}
