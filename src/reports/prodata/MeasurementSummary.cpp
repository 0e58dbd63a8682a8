/*
 * Boils the measurement results below a tree item down to one value per summary key.
 * ResultLineDecoder turns a stored line into a result record, and add sends the record by its code
 * to the function for that kind of test. Numbers go through merge, which keeps the worst one by
 * the key's mode; descriptions go through mergeText, which keeps a text as long as all records
 * agree. The state per key builds up over all records added, so a collector serves one summary.
 */
#include "reports/prodata/MeasurementSummary.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "document/StructTreeItem.h"
#include "reports/prodata/RcdTypeText.h"
#include "results/decode/DecodeResultRecord.h"

namespace {

const QString Filler = QStringLiteral("#S272#S272#S272");

bool CodeIn(const QString &code, const char *a, const char *b, const char *c)
{
    return code == QLatin1String(a) || code == QLatin1String(b) || code == QLatin1String(c);
}

// A fuse description "type / rated current / trip time / limit" of a line or loop test.
QString FuseText(const QString &type, const TResultValue &current, const TResultValue &time,
                 const TResultValue &limit)
{
    const QString separator = QStringLiteral(" / ");
    QString text = type + separator + current.Value + separator + time.Value;
    // The decoder keeps a trip time in milliseconds as the value with the unit "m".
    if (time.Unit == QLatin1String("ms") || time.Unit == QLatin1String("m"))
        text += u'm';
    return text + separator + limit.Value;
}

// A record without a usable fuse type adds no fuse text, and so cannot set off a conflict with the
// others.
bool NamesFuse(const QString &type)
{
    return !type.isEmpty() && type != Filler && type != QLatin1String("*F");
}

std::array<WorstMode, SummaryKeyCount> ReportModes()
{
    std::array<WorstMode, SummaryKeyCount> modes{};
    // Turns each index into its key, so the keys have to run without gaps from 0 to
    // SummaryKeyCount - 1.
    for (int i = 0; i < SummaryKeyCount; ++i)
        modes[std::size_t(i)] = ReportModeOf(SummaryKey(i));
    return modes;
}

}

ResultLineDecoder::ResultLineDecoder(const QString &variantName)
    : m_context(std::make_unique<TResultsContext>())
{
    m_context->VariantName = variantName;
}

// Defined here, where TResultsContext is complete, as the unique_ptr needs that to delete it.
ResultLineDecoder::~ResultLineDecoder() = default;

// The returned record lies in the decoder's own context and is overwritten by the next call, so it
// has to be used up before that. Null means that the line gave no code.
const TResultsData *ResultLineDecoder::decode(const QString &line, int protVer)
{
    // A line the decoder does not take must not leave an earlier line's code behind.
    m_context->ResultsData.Code.clear();
    DecodeResultRecord(*m_context, line, protVer, nullptr);
    return m_context->ResultsData.Code.isEmpty() ? nullptr : &m_context->ResultsData;
}

WorstValueCollector::WorstValueCollector(const std::array<WorstMode, SummaryKeyCount> &modes)
    : m_modes(modes)
{
}

WorstValueCollector::WorstValueCollector()
    : WorstValueCollector(ReportModes())
{
}

// Adds the unit's scale to the number as a suffix and compares it with the worst value so far: 2
// in kA goes in as "2k" and 300 in mA as "300m". A unit that is not listed for the given kind
// leaves the number bare.
void WorstValueCollector::merge(SummaryKey key, const TResultValue &value, Unit unit)
{
    QString text = value.Value;
    if (!text.isEmpty()) {
        if (unit == Unit::Ohm && value.Unit == QLatin1String("G#S258"))
            text += u'k';
        else if (unit == Unit::Impedance && value.Unit == QLatin1String("k#S258"))
            text += u'k';
        else if (unit == Unit::Impedance && value.Unit == QLatin1String("m#S258"))
            text += u'm';
        else if (unit == Unit::Current && value.Unit == QLatin1String("kA"))
            text += u'k';
        else if (unit == Unit::Current && value.Unit == QLatin1String("mA"))
            text += u'm';
    }
    KeyState &state = m_keys[std::size_t(key)];
    // The earlier result goes back in as the value to beat, so the outcome covers all values
    // merged so far.
    state.result = SelectWorstValue(text, state.result, m_modes[std::size_t(key)]);
}

void WorstValueCollector::mergeEach(SummaryKey key, std::initializer_list<const TResultValue *> values, Unit unit)
{
    // A single field that is empty supplies nothing; of several, each is merged.
    if (values.size() == 1 && (*values.begin())->Value.isEmpty())
        return;
    for (const TResultValue *value : values)
        merge(key, *value, unit);
}

// Compares by text but keeps shown for display. "30" followed by "30" stays as it is; a "100"
// after that puts the conflict message in its place, and from then on the key takes no more texts,
// so a later "30" cannot bring the value back.
void WorstValueCollector::mergeText(SummaryKey key, const QString &text, const QString &shown)
{
    if (text.isEmpty())
        return;
    KeyState &state = m_keys[std::size_t(key)];
    if (state.conflict)
        return;
    if (!state.firstText.isEmpty() && state.firstText != text) {
        state.result = LangText(QStringLiteral("Conflict_10"));
        state.conflict = true;
        return;
    }
    state.firstText = text;
    state.result = shown;
}

void WorstValueCollector::addInsulation(const TFunct_ISO &record)
{
    if (record.SubFunction >= 14)
        return;
    // Gigaohm values are compared as thousandfold megaohm values for every conductor pair.
    mergeEach(SummaryKey::ISO_Rln, {&record.Rln}, Unit::Ohm);
    mergeEach(SummaryKey::ISO_Rlpe, {&record.Rlpe}, Unit::Ohm);
    mergeEach(SummaryKey::ISO_Rnpe, {&record.Rnpe}, Unit::Ohm);
}

void WorstValueCollector::addContinuity(const TFunct_CONT &record)
{
    // Subfunctions 1 and 3 read the same three fields but fill separate keys, so their values are
    // never compared with each other. Subfunction 2 supplies the loop value alone.
    switch (record.SubFunction) {
    case 1:
        mergeEach(SummaryKey::CONT_R, {&record.R});
        mergeEach(SummaryKey::CONT_Rpl, {&record.Rpl});
        mergeEach(SummaryKey::CONT_Rmi, {&record.Rmi});
        break;
    case 2:
        mergeEach(SummaryKey::CONT_Loop, {&record.Rpe});
        break;
    case 3:
        mergeEach(SummaryKey::CONT_R_LPE, {&record.R});
        mergeEach(SummaryKey::CONT_Rpl_LPE, {&record.Rpl});
        mergeEach(SummaryKey::CONT_Rmi_LPE, {&record.Rmi});
        break;
    default:
        break;
    }
}

void WorstValueCollector::addLine(const TFunct_ZLINE &record)
{
    mergeEach(SummaryKey::ZLINE_Z, {&record.Z}, Unit::Impedance);
    mergeEach(SummaryKey::ZLINE_Isc, {&record.Isc}, Unit::Current);
    if (NamesFuse(record.FuseType)) {
        const QString text = FuseText(record.FuseType, record.FUSE_I, record.FUSE_t, record.IscLim);
        mergeText(SummaryKey::Line_TyCuTi_IscLim, text, text);
    }
}

void WorstValueCollector::addLoop(const TFunct_ZLOOP &record)
{
    // A single Z goes first. Without it Z1 and Z2 count only as a pair, and a record with just one
    // of them adds no impedance. The current below follows the same rule.
    if (!record.Z.Value.isEmpty())
        mergeEach(SummaryKey::ZLOOP_Z, {&record.Z}, Unit::Impedance);
    else if (!record.Z1.Value.isEmpty() && !record.Z2.Value.isEmpty())
        mergeEach(SummaryKey::ZLOOP_Z, {&record.Z1, &record.Z2}, Unit::Impedance);
    if (!record.Isc.Value.isEmpty())
        mergeEach(SummaryKey::ZLOOP_Isc, {&record.Isc}, Unit::Current);
    else if (!record.Isc1.Value.isEmpty() && !record.Isc2.Value.isEmpty())
        mergeEach(SummaryKey::ZLOOP_Isc, {&record.Isc1, &record.Isc2}, Unit::Current);
    if (NamesFuse(record.FuseType)) {
        const QString text = FuseText(record.FuseType, record.FUSE_I, record.FUSE_t, record.IscLim);
        mergeText(SummaryKey::Loop_TyCuTi_IscLim, text, text);
    }
}

void WorstValueCollector::addRcd(const TFunct_RCD &record, const QString &code)
{
    // Mode 0 measures one trip time, whose key depends on the multiplier, and mode 1 one trip
    // current. Mode 2 holds the current and both times in a single record, each for 0 and 180
    // degrees, and so fills three keys at once. Mode 3 adds just what is common to all four:
    // contact voltage, type and rated current.
    const int mode = record.SubFunction;
    if (mode >= 4)
        return;
    if (mode == 1)
        mergeEach(SummaryKey::RCD_I, {&record.I});
    else if (mode == 2)
        mergeEach(SummaryKey::RCD_I, {&record.Id_0, &record.Id_180});
    if (mode == 0 && record.Mult == QLatin1String("x1"))
        mergeEach(SummaryKey::RCD_t_X1, {&record.t});
    else if (mode == 2)
        mergeEach(SummaryKey::RCD_t_X1, {&record.t1_0, &record.t1_180});
    if (mode == 0 && record.Mult == QLatin1String("x5"))
        mergeEach(SummaryKey::RCD_t_X5, {&record.t});
    else if (mode == 2)
        mergeEach(SummaryKey::RCD_t_X5, {&record.t5_0, &record.t5_180});
    // Three values are passed, so the check for a single empty field does not apply and empty ones
    // reach merge as well.
    mergeEach(SummaryKey::RCD_Uc, {&record.Uc, &record.Uc1, &record.Uc2});
    if (!record.RcdType.isEmpty()) {
        const QString type = ReportRcdTypeText(code, record.RcdType);
        QString shown = type;
        if (type == QLatin1String("S316") || type == QLatin1String("G"))
            shown = LangText(QStringLiteral("General_10"));
        else if (type == QLatin1String("S317") || type == QLatin1String("S"))
            shown = LangText(QStringLiteral("Selective_10"));
        // Agreement is judged by the type text itself, not by the translated word that is shown.
        mergeText(SummaryKey::RCD_Typ, type, shown);
    }
    mergeText(SummaryKey::RCD_Idn, record.Idn.Value, record.Idn.Value);
}

void WorstValueCollector::addEarth(const TFunct_EARTH &record)
{
    // The earth value is R in modes 0 and 4 but Re in mode 1, where R goes to the loop key further
    // down. Mode 2 fills the loop key alone.
    switch (record.Mode) {
    case 0:
    case 4:
        mergeEach(SummaryKey::ERTH, {&record.R});
        break;
    case 1:
        mergeEach(SummaryKey::ERTH, {&record.Re});
        break;
    default:
        break;
    }
    if (record.Mode == 1 || record.Mode == 2)
        mergeEach(SummaryKey::ERTH_Loop, {&record.R});
}

void WorstValueCollector::add(const TResultsData &result)
{
    const QString &code = result.Code;
    // The code decides which part of the record is read; a code that is not listed adds nothing.
    if (CodeIn(code, "2", "102", "55"))
        addInsulation(result.Funct_ISO);
    else if (CodeIn(code, "3", "103", "56"))
        addContinuity(result.Funct_CONT);
    else if (CodeIn(code, "4", "104", "52"))
        addLine(result.Funct_ZLINE);
    else if (CodeIn(code, "5", "105", "53"))
        addLoop(result.Funct_ZLOOP);
    else if (CodeIn(code, "6", "106", "54"))
        addRcd(result.Funct_RCD, code);
    else if (CodeIn(code, "8", "108", "57"))
        addEarth(result.Funct_EARTH);
}

// Looks at the direct children alone; results further down in the tree are not counted.
void WorstValueCollector::addResultNodesOf(const StructTreeItem *item, ResultLineDecoder &decoder)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        const StructTreeItem *node = item->childItem(i);
        const TStructItemData &data = node->itemData();
        if (data.Type != itResult)
            continue;
        for (const QString &line : data.FP_String) {
            // The line is decoded by its own node's protocol version, and its record is added
            // before the next line takes its place in the decoder.
            if (const TResultsData *result = decoder.decode(line, data.ProtVer))
                add(*result);
        }
    }
}

QString CollectWorstValue(const StructTreeItem *item, const QString &key, const QString &mode,
                          ResultLineDecoder &decoder)
{
    const std::optional<SummaryKey> known = SummaryKeyOfName(key);
    // An unknown key name gives an empty text without decoding a line.
    if (!known)
        return QString();
    std::array<WorstMode, SummaryKeyCount> modes{};
    // The mode is set for all keys, although one is read, because the collector always gathers the
    // full set.
    modes.fill(WorstModeOf(mode));
    WorstValueCollector collector(modes);
    collector.addResultNodesOf(item, decoder);
    return collector.value(*known);
}
