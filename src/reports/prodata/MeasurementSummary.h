#pragma once

#include "common/results/ResultsData.h"
#include "reports/prodata/SummaryKeys.h"

#include <QString>

#include <array>
#include <memory>

class StructTreeItem;

// Decodes stored result lines into a result record of its own, so that the
// document's current result is left as it was.
class ResultLineDecoder
{
public:
    explicit ResultLineDecoder(const QString &variantName = QString());
    ~ResultLineDecoder();

    // The decoded line; none when the line names no function code the decoder knows.
    const TResultsData *decode(const QString &line, int protVer);

private:
    std::unique_ptr<TResultsContext> m_context;
};

// One summary of measurements: for every key the worst value (numeric keys)
// or the one text all measurements agree on (descriptive keys; the text of
// "Conflict_10" once two differ, for the rest of the collection).
class WorstValueCollector
{
public:
    // Each key is taken in the given direction.
    explicit WorstValueCollector(const std::array<WorstMode, SummaryKeyCount> &modes);
    // The directions of the report tables.
    WorstValueCollector();

    // Merges the values of one decoded measurement.
    void add(const TResultsData &result);
    // Merges every stored line of the result nodes (type 23) directly below the item.
    void addResultNodesOf(const StructTreeItem *item, ResultLineDecoder &decoder);

    const QString &value(SummaryKey key) const { return m_keys[std::size_t(key)].result; }

private:
    struct KeyState
    {
        QString result;
        QString firstText;
        bool conflict = false;
    };
    enum class Unit { None, Ohm, Impedance, Current };

    void merge(SummaryKey key, const TResultValue &value, Unit unit);
    void mergeEach(SummaryKey key, std::initializer_list<const TResultValue *> values, Unit unit = Unit::None);
    void mergeText(SummaryKey key, const QString &text, const QString &shown);
    void addInsulation(const TFunct_ISO &record);
    void addContinuity(const TFunct_CONT &record);
    void addLine(const TFunct_ZLINE &record);
    void addLoop(const TFunct_ZLOOP &record);
    void addRcd(const TFunct_RCD &record, const QString &code);
    void addEarth(const TFunct_EARTH &record);

    std::array<WorstMode, SummaryKeyCount> m_modes;
    std::array<KeyState, SummaryKeyCount> m_keys;
};

// CollectWorstValue: the summary of one key over the result nodes directly
// below the item, in the direction "Min" or "Max" (descriptive keys ignore
// it). Empty when no measurement supplies the key or the key is unknown.
QString CollectWorstValue(const StructTreeItem *item, const QString &key, const QString &mode,
                          ResultLineDecoder &decoder);
