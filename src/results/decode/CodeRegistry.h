#pragma once

#include "results/decode/DecodeLine.h"
#include "results/decode/FieldLayout.h"
#include "results/decode/ReusedText.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

// Everything the decoder knows per function code, filled once by the family
// registration functions (DecodeFamilies.h): the field handler of each code,
// the records and how the reset before each line treats them, the default
// units per unit code and the unit-prefix split keys.
class CodeRegistry
{
public:
    using StartFn = std::function<void(DecodeLine &)>;
    using FieldFn = std::function<void(DecodeLine &, int field, QString &text)>;

    using RecordFn = std::function<void(TResultsData &)>;

    // The code entries point into the registry's tables: moved, never copied.
    CodeRegistry() = default;
    CodeRegistry(const CodeRegistry &) = delete;
    CodeRegistry &operator=(const CodeRegistry &) = delete;
    CodeRegistry(CodeRegistry &&) = default;
    CodeRegistry &operator=(CodeRegistry &&) = default;

    // The default units of one unit code: one function per record it names.
    struct UnitPlan
    {
        std::vector<RecordFn> records;
        bool fromLanguage = false;  // some unit is the text of a language key
    };

    struct CodeEntry
    {
        int unitCode = 0;
        StartFn start;  // after the default units, before field 3; may be empty
        FieldFn field;
        std::ptrdiff_t record = -1;       // the record the layout writes (recordKey)
        const RecordFn *reset = nullptr;  // that record's reset, set by finishRegistration
        const UnitPlan *units = nullptr;  // default units of unitCode, if any
    };

    // A unit text for the value pairs first..last (numbered from 1) of a record:
    // the text itself, or with fromLanguage the LangText of the key it names.
    struct UnitSpan
    {
        int first;
        int last;
        QString text;
        bool fromLanguage = false;
    };

    enum class PrefixMode {
        Prepend,  // the unit becomes prefix + unit ("V" -> "kV")
        Replace,  // the unit becomes the prefix
    };

    // --- registration -----------------------------------------------------

    // A code decoded by a field layout (one row per field).
    template <class R>
    void addLayout(const QString &code, int unitCode, FieldLayout<R> layout)
    {
        const std::ptrdiff_t record = recordKey(layout.record);
        for (FieldRow<R> &row : layout.rows)
            if (!row.key.isEmpty())
                row.splitKey = splitKeyId(row.key);
        layout.indexRows();
        auto shared = std::make_shared<const FieldLayout<R>>(std::move(layout));
        addCode(code, unitCode, record,
                [shared](DecodeLine &line, int field, QString &text) { shared->handle(line, field, text); },
                [shared](DecodeLine &line) { shared->start(line); });
    }

    // A record of TResultsData. Before every line of a code that writes it,
    // its value texts and plain texts are emptied and the listed bytes (its
    // status byte and the bytes the reset always zeroes) set to 0; the other
    // bytes keep the previous line's value. extra runs after that for what
    // the record holds beyond those.
    template <class R>
    void addRecord(R TResultsData::*record, std::vector<std::uint8_t R::*> clearedBytes,
                   std::type_identity_t<std::function<void(R &)>> extra = {})
    {
        Q_ASSERT(!resets_.contains(recordKey(record)));
        const std::vector<std::ptrdiff_t> pairs = placesOf<R>([](R &r) { return r.valuePairs(); });
        const std::vector<std::ptrdiff_t> texts = placesOf<R>([](R &r) { return r.texts(); });
        resets_.emplace(recordKey(record), [record, clearedBytes, extra, pairs, texts](TResultsData &data) {
            R &r = data.*record;
            for (std::ptrdiff_t pair : pairs)
                EmptyText(at<TResultValue>(r, pair).Value);
            for (std::ptrdiff_t text : texts)
                EmptyText(at<QString>(r, text));
            for (auto byte : clearedBytes)
                r.*byte = 0;
            if (extra)
                extra(r);
        });
    }

    // Default units of a unit code (SetResultUnits).
    template <class R>
    void addUnits(std::initializer_list<int> unitCodes, R TResultsData::*record, std::vector<UnitSpan> spans)
    {
        const std::vector<std::ptrdiff_t> pairs = placesOf<R>([](R &r) { return r.valuePairs(); });
        std::vector<PairUnit> units;
        bool fromLanguage = false;
        for (const UnitSpan &span : spans) {
            fromLanguage = fromLanguage || span.fromLanguage;
            const int languageSlot = span.fromLanguage ? newLanguageSlot() : -1;
            for (int n = span.first; n <= span.last; ++n) {
                if (n - 1 < int(pairs.size()))
                    units.push_back(PairUnit{pairs[n - 1], span.text, languageSlot});
            }
        }
        for (int unitCode : unitCodes) {
            UnitPlan &plan = units_[unitCode];
            plan.fromLanguage = plan.fromLanguage || fromLanguage;
            plan.records.push_back([record, units](TResultsData &data) {
                R &r = data.*record;
                for (const PairUnit &unit : units)
                    setUnit(at<TResultValue>(r, unit.pair).Unit,
                            unit.languageSlot >= 0 ? languageText(unit.languageSlot, unit.text) : unit.text);
            });
        }
    }

    // A split key: with these unit codes, the prefix split off a field
    // decoded with key goes to the unit of value pair pairNumber of the record.
    template <class R>
    void addSplitKey(std::initializer_list<int> unitCodes, const QString &key, R TResultsData::*record,
                     int pairNumber, PrefixMode mode = PrefixMode::Prepend)
    {
        const std::vector<std::ptrdiff_t> pairs = placesOf<R>([](R &r) { return r.valuePairs(); });
        const bool known = pairNumber >= 1 && pairNumber <= int(pairs.size());
        const std::ptrdiff_t place = known ? pairs[pairNumber - 1] : 0;
        const auto unit = [record, known, place](TResultsData &data) -> QString * {
            return known ? &at<TResultValue>(data.*record, place).Unit : nullptr;
        };
        for (int unitCode : unitCodes)
            splitKeys_.insert(splitKeyPlace(unitCode, splitKeyId(key)), SplitTarget{unit, mode});
    }

    // --- use by the decoder -------------------------------------------------

    // Links every code to its record's reset and its default units; called
    // once after the last registration.
    void finishRegistration();

    const CodeEntry *find(const QString &code) const;
    QStringList codes() const { return codes_.keys(); }
    // The reset before each line: the record of entry, or every record when
    // the line names no known code.
    void clearResults(TResultsData &data, const CodeEntry *entry) const;
    void setResultUnits(TResultsData &data, const CodeEntry &entry) const;  // default units of entry's unit code
    // The unit that a split key names for a unit code, or null.
    QString *splitTarget(TResultsData &data, int unitCode, int splitKey, PrefixMode &mode) const;
    // The number of a split key's text (see FieldRow::splitKey), -1 for a text no code uses.
    int findSplitKeyId(const QString &key) const { return splitKeyIds_.value(key, -1); }

private:
    struct SplitTarget
    {
        std::function<QString *(TResultsData &)> unit;
        PrefixMode mode;
    };

    void addCode(const QString &code, int unitCode, std::ptrdiff_t record, FieldFn field, StartFn start);

    // Identifies a record of TResultsData by its place in the struct.
    template <class R>
    static std::ptrdiff_t recordKey(R TResultsData::*record)
    {
        const TResultsData &probe = keyProbe();
        return reinterpret_cast<const char *>(&(probe.*record)) - reinterpret_cast<const char *>(&probe);
    }
    static const TResultsData &keyProbe();

    // The places in a record of R of the fields a positional view lists (its
    // value pairs or texts), found once on a probe record: the decoder then
    // reaches them without building the view for every line.
    template <class R, class View>
    static std::vector<std::ptrdiff_t> placesOf(View view)
    {
        R probe{};
        std::vector<std::ptrdiff_t> places;
        for (const auto *field : view(probe))
            places.push_back(reinterpret_cast<const char *>(field) - reinterpret_cast<const char *>(&probe));
        return places;
    }
    template <class T, class R>
    static T &at(R &record, std::ptrdiff_t place)
    {
        return *reinterpret_cast<T *>(reinterpret_cast<char *>(&record) + place);
    }

    // The unit of one value pair (its place in the record).
    struct PairUnit
    {
        std::ptrdiff_t pair;
        QString text;
        int languageSlot;  // the text is a language key, its text kept in this slot; -1: the text itself
    };

    static void setUnit(QString &unit, const QString &text)
    {
        // Most lines find the unit already sharing the text: no reference counting then.
        if (unit.constData() != text.constData() || unit.size() != text.size())
            unit = text;
    }
    // The language text of key, read once per language file into its slot (see
    // setResultUnits); slots are numbered across all registries.
    static const QString &languageText(int slot, const QString &key);
    static int newLanguageSlot();
    static void followLanguageFile();

    QHash<QString, CodeEntry> codes_;
    std::map<std::ptrdiff_t, RecordFn> resets_;
    QHash<int, UnitPlan> units_;
    // Split keys are numbered once at registration, so that a prefixed field
    // finds its unit without hashing the key's text on every line.
    int splitKeyId(const QString &key);
    static quint64 splitKeyPlace(int unitCode, int splitKey) { return quint64(quint32(unitCode)) << 32 | quint32(splitKey); }
    QHash<QString, int> splitKeyIds_;
    QHash<quint64, SplitTarget> splitKeys_;  // (unit code, key number) -> unit
};

// The registry of all families, built on first use.
const CodeRegistry &DecodeRegistry();
