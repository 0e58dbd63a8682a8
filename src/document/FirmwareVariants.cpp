/*
 * Finds a market variant name by comparing the end of a version text with a fixed table, row by
 * row. A row gives the code to look for, the name it stands for and the kind of ending that
 * counts; the first row that fits decides, so the row order is part of the rule.
 * ApplyVariantSuffix puts the result into an instrument identity, and a version that fits no row
 * leaves the name empty there.
 */
#include "document/FirmwareVariants.h"

#include "common/InstrumentData.h"

namespace {

// Suffix also accepts a digit after the code, SuffixOrX does not, and Briskold looks for endings
// padded with blanks.
enum class Match { Suffix, SuffixOrX, Briskold };

struct VariantRow
{
    const char *code;
    const char *name;
    Match match;
    bool mainOnly;
};

// Tried in order; the first matching row decides.
constexpr VariantRow VariantRows[] = {
    {"-J", "JO", Match::Suffix, false},
    {"-K", "KALMIR", Match::Suffix, false},
    {"-G", "GARSTEN", Match::Suffix, false},
    {"-W", "WELDONIAN", Match::Suffix, false},
    {"-TAV", "TAV", Match::Suffix, false},
    {"-ORN", "ORN", Match::Suffix, false},
    {"-Orn", "Orn", Match::Suffix, false},
    {"-DOL", "DOLNERIK", Match::Suffix, false},
    {"-LUD", "LUDRAK", Match::Suffix, false},
    {"-MOR", "MORVAT", Match::Suffix, false},
    {"-QL2", "QUILLAN", Match::Suffix, false},
    {"-QL3", "QUILLAN", Match::Suffix, false},
    {"-QL", "QUILLAN", Match::Suffix, false},
    {"-BK", "BORKA", Match::Suffix, false},
    {"-VA", "VALMOR", Match::Suffix, false},
    {"-TI", "TIRAS", Match::Suffix, false},
    {"-FN", "FIRNO", Match::Suffix, false},
    {"-DE", "DE", Match::Suffix, false},
    {"-HB", "HOLVEBRANT", Match::Suffix, false},
    {"-SA", "SALDON", Match::Suffix, false},
    {"-TL", "TALVORINE", Match::Suffix, false},
    {"-OR1", "TALVORINE", Match::SuffixOrX, true},
    {"RY", "BRISKOLD", Match::Briskold, false},
    {"-Y", "BRISKOLD", Match::Suffix, false},
    {"-RYF", "BRISKOLD", Match::Suffix, false},
    {"-RY", "BRISKOLD", Match::Suffix, false},
    {"-MOWA", "MOWA", Match::Suffix, false},
    {"-VELQ", "VELQ", Match::Suffix, false},
};

bool IsVariantDigit(QChar c)
{
    return c >= QLatin1Char('1') && c <= QLatin1Char('4');
}

// The text ends with code, code + "x", code + digit 1-4, or code + digit 1-4 + one character.
bool EndsWithSuffixForm(const QString &text, const QString &code, bool digitsAllowed)
{
    // The comparison is case-sensitive, which is why "-ORN" and "-Orn" need separate rows.
    if (text.endsWith(code) || text.endsWith(code + QLatin1Char('x')))
        return true;
    if (!digitsAllowed)
        return false;
    // tail is the number of characters behind the code. "V1-DE2b" fits with tail 2: at is 7 - 2 -
    // 3 = 2, where "-DE" stands, and the "2" follows it.
    for (int tail = 1; tail <= 2; ++tail) {
        const qsizetype at = text.size() - tail - code.size();
        // The text is too short to hold the code and this tail.
        if (at < 0)
            continue;
        if (QStringView(text).mid(at, code.size()) == code && IsVariantDigit(text.at(at + code.size())))
            return true;
    }
    return false;
}

// "RY" followed by two blanks, by one blank, or by one character and two blanks.
bool EndsWithBriskoldForm(const QString &text)
{
    // The trailing blanks are what is matched, so the version must arrive here untrimmed. "RYa  "
    // is an example of the third form.
    return text.endsWith(QLatin1String("RY  ")) || text.endsWith(QLatin1String("RY "))
        || (text.size() >= 5 && text.endsWith(QLatin1String("  "))
            && QStringView(text).mid(text.size() - 5, 2) == QLatin1String("RY"));
}

}

QString VariantNameForVersion(const QString &version, VariantTarget target)
{
    for (const VariantRow &row : VariantRows) {
        // A row for the main identity is passed over for the child, and later rows may still fit.
        if (row.mainOnly && target != VariantTarget::Main)
            continue;
        const QString code = QString::fromLatin1(row.code);
        bool matches = false;
        switch (row.match) {
        case Match::Suffix: matches = EndsWithSuffixForm(version, code, true); break;
        case Match::SuffixOrX: matches = EndsWithSuffixForm(version, code, false); break;
        // The row's code plays no part here; the function has "RY" built in.
        case Match::Briskold: matches = EndsWithBriskoldForm(version); break;
        }
        if (matches)
            return QString::fromLatin1(row.name);
    }
    return QString();
}

void ApplyVariantSuffix(const QString &version, const QString &target, TInstrumentData &identity)
{
    if (target == QLatin1String("MAIN"))
        identity.VariantName = VariantNameForVersion(version, VariantTarget::Main);
    else if (target == QLatin1String("CHILD"))
        identity.VariantName = VariantNameForVersion(version, VariantTarget::Child);
}
