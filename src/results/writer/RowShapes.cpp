/*
 * Builds the markup text of single result rows: a start giving kind and level, then a label, value
 * and unit or a status suffix. The Append functions add to a row the caller supplies, which lets a
 * buffer be reused, and TitleRow and LimitRow wrap them for callers wanting a new text. Fixed
 * labels come from a small memory that is dropped when the language changes.
 */
#include "results/writer/RowShapes.h"

#include "common/LangText.h"
#include "common/ValueText.h"

#include <QHash>
#include <QStringBuilder>

namespace {

// A language text the rows use again and again, looked up once per language file.
const QString &LabelText(const char *key)
{
    // The hash compares the pointers, not the characters, so keys must be string literals or live
    // equally long. The same literal at two addresses merely costs a second lookup.
    static QHash<const char *, QString> texts;
    static quint64 generation = 0;
    // Texts of the former language are dropped as soon as the generation number differs.
    if (generation != LanguageGeneration()) {
        texts.clear();
        generation = LanguageGeneration();
    }
    auto found = texts.constFind(key);
    if (found == texts.constEnd())
        found = texts.insert(key, LangText(QLatin1String(key)));
    // The reference leads into the hash, where a later call may insert or clear, so it must be
    // used or copied before the next lookup.
    return *found;
}

}

StatusSuffixSet SuffixSetForCode(const QString &code)
{
    // Every title row asks, for codes that change from line to line: a code is
    // compared as its number, and only a plain decimal text is one ("080" is not 80).
    switch (ParsePlainDecimal(code).value_or(-1)) {
    case 80: case 81:
        return StatusSuffixSet::WithHighLow;
    case 40: case 42: case 43:
        return StatusSuffixSet::VerdictsOnly;
    case 1: case 51: case 65: case 66: case 67: case 201: case 207: case 301: case 302: case 303: case 304: case 305:
        return StatusSuffixSet::None;
    // Text that is not a plain decimal also ends here, having been turned into -1 for the switch.
    default:
        return StatusSuffixSet::Standard;
    }
}

QString StatusSuffix(std::uint8_t status, StatusSuffixSet set)
{
    // Leaves before the switch, so that even fail and pass add nothing for these codes.
    if (set == StatusSuffixSet::None)
        return QString();
    switch (status) {
    case 0: return QStringLiteral("#Cb#AR#K023");
    case 1: return QStringLiteral("#CR#AR#K020");
    case 2: return QStringLiteral("#CR#AR#K024");
    case 5: return QStringLiteral("#Cb#AR#K000");
    // Status 6 adds markup without any status text, and VerdictsOnly leaves out even that.
    case 6: return set == StatusSuffixSet::VerdictsOnly ? QString() : QStringLiteral("#Cb#AR");
    case 9: return set == StatusSuffixSet::WithHighLow ? QStringLiteral("#Cb#ARHIGH") : QString();
    case 10: return set == StatusSuffixSet::WithHighLow ? QStringLiteral("#Cb#ARLOW") : QString();
    default: return QString();
    }
}

QString TitleRow(const QString &title, std::uint8_t status, const QString &code)
{
    QString row;
    AppendTitleRow(row, title, status, code);
    return row;
}

void AppendTitleRow(QString &row, QStringView title, std::uint8_t status, const QString &code)
{
    // Title "R" with status 1 gives "X#PR#L1R#CR#AR#K020" for code 80, but only "X#PR#L1R" for
    // code 51. The text is added to what the row already holds, so the caller must pass an emptied
    // row.
    row += QLatin1StringView("X#PR#L1") % title % StatusSuffix(status, SuffixSetForCode(code));
}

QString ValueWithUnit(const TResultValue &value)
{
    // The QString return type turns the joined parts into text while the value they refer to still
    // exists.
    return value.Value % value.Unit;
}

QString ValueRow(const QString &label, const TResultValue &value)
{
    return QStringLiteral("X#PR#L2") % label % QLatin1String(": ") % value.Value % value.Unit;
}

QString ParameterRow(const QString &label, const TResultValue &value)
{
    return ParameterTextRow(label, ValueWithUnit(value));
}

QString ParameterTextRow(const QString &label, const QString &text)
{
    return QStringLiteral("X#PR#L3") % label % QLatin1String(": ") % text;
}

QString LRow(int level, const QString &label, const TResultValue &value)
{
    // The level is written as a single digit, so it is held to 1 to 3: 0 becomes "1" and 5 becomes
    // "3".
    return QLatin1String("X#PL#L") % QChar(u'0' + std::clamp(level, 1, 3)) % label % QLatin1String(": ")
           % value.Value % value.Unit;
}

QString LimitRow(const TResultValue &limit)
{
    QString row;
    AppendLimitRow(row, limit);
    return row;
}

void AppendLimitRow(QString &row, const TResultValue &limit)
{
    row += QLatin1StringView("X#PL#L3") % LabelText("text559") % QLatin1StringView(": ") % limit.Value % limit.Unit;
}

QString SystemRow(std::uint8_t supplySystem)
{
    QString text;
    switch (supplySystem) {
    // Only 0 suppresses the row. A byte such as 9 still gives the label and a blank, with no
    // system behind it.
    case 0: return QString();
    case 1: text = LabelText("Unit_SYS-TN/TT"); break;
    case 2: text = LabelText("Unit_SYS-IT"); break;
    case 3: text = LabelText("Unit_SYS-RV55"); break;
    case 4: text = LabelText("Unit_SYS-RV63"); break;
    case 5: text = LabelText("Unit_SYS-PP230"); break;
    default: break;  // reported without a known system: the label alone
    }
    return QStringLiteral("X#PR#L3") + LabelText("System_7") + QLatin1Char(' ') + text;
}

QString DateRow(const QString &date, const QString &time)
{
    return time.isEmpty() ? QStringLiteral("X#PD") + date : QStringLiteral("X#PD") + date + QStringLiteral("  ") + time;
}

bool IsValuePresent(const QString &valueText)
{
    // The same three texts as UnlessAbsent in RowShown; both must change together, or a value
    // would count as present in one place and missing in the other.
    return !valueText.isEmpty() && valueText != QLatin1String("-")
           && valueText != QLatin1String("#S272#S272#S272");
}

QString PlainValueOrUnchanged(const TResultValue &value)
{
    try {
        return PlainValueText(value);
    } catch (const std::exception &) {
        // Falls back to the value text alone, without its unit.
        return value.Value;
    }
}
