#include "results/writer/RowShapes.h"

#include "common/LangText.h"
#include "common/ValueText.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

namespace {

// A language text the rows use again and again, looked up once per language file.
const QString &LabelText(const char *key)
{
    static QHash<const char *, QString> texts;
    static quint64 generation = 0;
    if (generation != LanguageGeneration()) {
        texts.clear();
        generation = LanguageGeneration();
    }
    auto found = texts.constFind(key);
    if (found == texts.constEnd())
        found = texts.insert(key, LangText(QLatin1String(key)));
    return *found;
}

StatusSuffixSet SuffixSetOfCode(const QString &code)
{
    static const QSet<QString> highLow = {"80", "81"};
    static const QSet<QString> verdictsOnly = {"40", "42", "43"};
    static const QSet<QString> none = {"1", "51", "65", "66", "67", "201", "207", "301", "302", "303", "304", "305"};
    if (highLow.contains(code))
        return StatusSuffixSet::WithHighLow;
    if (verdictsOnly.contains(code))
        return StatusSuffixSet::VerdictsOnly;
    if (none.contains(code))
        return StatusSuffixSet::None;
    return StatusSuffixSet::Standard;
}

}

StatusSuffixSet SuffixSetForCode(const QString &code)
{
    // Every title row asks: the answer for the code asked last is kept.
    static bool asked = false;
    static QString lastCode;
    static StatusSuffixSet lastSet = StatusSuffixSet::Standard;
    if (!asked || code != lastCode) {
        asked = true;
        lastCode = code;
        lastSet = SuffixSetOfCode(code);
    }
    return lastSet;
}

QString StatusSuffix(std::uint8_t status, StatusSuffixSet set)
{
    if (set == StatusSuffixSet::None)
        return QString();
    switch (status) {
    case 0: return QStringLiteral("#Cb#AR#K023");
    case 1: return QStringLiteral("#CR#AR#K020");
    case 2: return QStringLiteral("#CR#AR#K024");
    case 5: return QStringLiteral("#Cb#AR#K000");
    case 6: return set == StatusSuffixSet::VerdictsOnly ? QString() : QStringLiteral("#Cb#AR");
    case 9: return set == StatusSuffixSet::WithHighLow ? QStringLiteral("#Cb#ARHIGH") : QString();
    case 10: return set == StatusSuffixSet::WithHighLow ? QStringLiteral("#Cb#ARLOW") : QString();
    default: return QString();
    }
}

QString TitleRow(const QString &title, std::uint8_t status, const QString &code)
{
    return QStringLiteral("X#PR#L1") % title % StatusSuffix(status, SuffixSetForCode(code));
}

QString ValueWithUnit(const TResultValue &value)
{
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
    return QLatin1String("X#PL#L") % QChar(u'0' + std::clamp(level, 1, 3)) % label % QLatin1String(": ")
           % value.Value % value.Unit;
}

QString LimitRow(const TResultValue &limit)
{
    return LRow(3, LabelText("text559"), limit);
}

QString SystemRow(std::uint8_t supplySystem)
{
    QString text;
    switch (supplySystem) {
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
    return !valueText.isEmpty() && valueText != QLatin1String("-")
           && valueText != QLatin1String("#S272#S272#S272");
}

QString PlainValueOrUnchanged(const TResultValue &value)
{
    try {
        return PlainValueText(value);
    } catch (const std::exception &) {
        return value.Value;
    }
}
