#pragma once

#include "results/decode/DecodeLine.h"
#include "results/decode/FieldLayout.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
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

    struct CodeEntry
    {
        int unitCode = 0;
        StartFn start;  // after the default units, before field 3; may be empty
        FieldFn field;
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
        auto shared = std::make_shared<const FieldLayout<R>>(std::move(layout));
        addCode(code, unitCode,
                [shared](DecodeLine &line, int field, QString &text) { shared->handle(line, field, text); },
                [shared](DecodeLine &line) { shared->start(line); });
    }

    // A code decoded by a handler of its own (arrays, curves).
    void addCode(const QString &code, int unitCode, FieldFn field, StartFn start = {});

    // A record of TResultsData. Before every line its value texts and plain
    // texts are emptied and the listed bytes (its status byte and the bytes the
    // reset always zeroes) set to 0; the other bytes keep the previous line's
    // value. extra runs after that for what the record holds beyond those.
    template <class R>
    void addRecord(R TResultsData::*record, std::vector<std::uint8_t R::*> clearedBytes,
                   std::type_identity_t<std::function<void(R &)>> extra = {})
    {
        resets_.push_back([record, clearedBytes, extra](TResultsData &data) {
            R &r = data.*record;
            for (TResultValue *pair : r.valuePairs())
                pair->Value.clear();
            for (QString *text : r.texts())
                text->clear();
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
        for (int unitCode : unitCodes)
            units_[unitCode].push_back([record, spans](TResultsData &data) {
                ValuePairList pairs = (data.*record).valuePairs();
                for (const UnitSpan &span : spans)
                    for (int n = span.first; n <= span.last && n <= int(pairs.size()); ++n)
                        pairs[n - 1]->Unit = span.fromLanguage ? languageText(span.text) : span.text;
            });
    }

    // A split key: with these unit codes, the prefix split off a field
    // decoded with key goes to the unit of value pair pairNumber of the record.
    template <class R>
    void addSplitKey(std::initializer_list<int> unitCodes, const QString &key, R TResultsData::*record,
                     int pairNumber, PrefixMode mode = PrefixMode::Prepend)
    {
        for (int unitCode : unitCodes)
            splitKeys_.insert(splitKeyName(unitCode, key),
                              SplitTarget{[record, pairNumber](TResultsData &data) -> QString * {
                                              ValuePairList pairs = (data.*record).valuePairs();
                                              return pairNumber >= 1 && pairNumber <= int(pairs.size())
                                                  ? &pairs[pairNumber - 1]->Unit
                                                  : nullptr;
                                          },
                                          mode});
    }

    // --- use by the decoder -------------------------------------------------

    const CodeEntry *find(const QString &code) const;
    QStringList codes() const { return codes_.keys(); }
    void clearResults(TResultsData &data) const;             // the reset before each line
    void setResultUnits(TResultsData &data, int unitCode) const;
    // The unit that a split key names for a unit code, or null.
    QString *splitTarget(TResultsData &data, int unitCode, const QString &key, PrefixMode &mode) const;

private:
    struct SplitTarget
    {
        std::function<QString *(TResultsData &)> unit;
        PrefixMode mode;
    };

    static QString languageText(const QString &key);
    static QString splitKeyName(int unitCode, const QString &key);

    QHash<QString, CodeEntry> codes_;
    std::vector<std::function<void(TResultsData &)>> resets_;
    QHash<int, std::vector<std::function<void(TResultsData &)>>> units_;
    QHash<QString, SplitTarget> splitKeys_;
};

// The registry of all families, built on first use.
const CodeRegistry &DecodeRegistry();
