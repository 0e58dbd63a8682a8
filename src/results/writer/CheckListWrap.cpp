/*
 * Wraps inspection texts to the width of the results grid and turns the lines into markup rows.
 * WrappedTextRows is the full path: it looks for finished rows, otherwise wraps the text through
 * WrapInspectionText, shapes the lines in WrappedRows and remembers the result. Two memories lie
 * behind this, one for wrapped lines and one for finished rows, both keyed by text, font number
 * and width. The answer symbols are chosen separately and take no part in the wrap.
 */
#include "results/writer/CheckListWrap.h"

#include "common/TextWrap.h"

#include <QFontMetrics>
#include <QSet>

#include <unordered_map>

namespace {
// Border and inner margins of the edit box the original measured with.
constexpr int EditBoxFrame = 8;
const QString ThreeBlanks = QStringLiteral("   ");

// These ten codes are the check-list and schedule sets of InspectionAnswerSymbol taken together. A
// code added in only one of the two places would get rows without symbols or symbols without rows.
bool isScheduleCode(const QString &code)
{
    static const QSet<QString> codes = {"22", "23", "24", "30", "31", "32", "36", "37", "38", "39"};
    return codes.contains(code);
}

// What a wrap depends on: the text, the font and width, and for finished rows
// the function code and row prefix.
struct WrapKey
{
    // Whatever changes the result must be a field here, or a remembered wrap would be returned for
    // the wrong input.
    QString code;
    QString prefix;
    QString text;
    int font;
    int width;
    bool operator==(const WrapKey &) const = default;
};

struct WrapKeyHash
{
    size_t operator()(const WrapKey &key) const
    {
        // Hashes the same fields that the comparison uses, so equal keys land in the same bucket.
        return qHashMulti(0, key.code, key.prefix, key.text, key.font, key.width);
    }
};

// Wraps remembered up to a bound; a full memory starts afresh.
class RememberedWraps
{
public:
    // The pointer leads into the map and is valid only until a later remember clears it; the
    // callers copy the list at once.
    const QStringList *find(const WrapKey &key) const
    {
        const auto known = m_wraps.find(key);
        return known == m_wraps.end() ? nullptr : &known->second;
    }
    void remember(WrapKey key, const QStringList &wrap)
    {
        // The check comes before the insertion, so the map holds at most 4096 entries: the next
        // one empties it and becomes the first.
        if (m_wraps.size() >= MaxRemembered)
            m_wraps.clear();
        // emplace leaves an existing entry alone, which suffices because callers remember a key
        // only after find has missed it.
        m_wraps.emplace(std::move(key), wrap);
    }

private:
    static constexpr size_t MaxRemembered = 4096;
    std::unordered_map<WrapKey, QStringList, WrapKeyHash> m_wraps;
};

}

// The number is the font's position in a list that only grows, so it stays valid for keys already
// stored. The search is linear and suits a small number of fonts.
int WrapFontId(const QFont &font)
{
    static QList<QFont> fonts;
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        if (fonts.at(i) == font)
            return int(i);
    }
    fonts.append(font);
    return int(fonts.size() - 1);
}

const QFont &WrapGeometry::defaultFont()
{
    static const QFont font(QStringLiteral("Courier New"), 10);
    return font;
}

int WrapGeometry::lineWidth() const
{
    // With the default geometry this is 700 - 40 - 160 - 8 = 492 pixels. A very narrow panel gives
    // 1 instead of zero or a negative width.
    return std::max(1, panelWidth - column0Width - 160 - EditBoxFrame);
}

QStringList WrapInspectionText(const QString &text, const WrapGeometry &geometry)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    // The check lists wrap the same few hundred texts of the language file for every
    // measurement; measuring them once per font and width keeps opening a document fast.
    static RememberedWraps wrapped;
    // Code and prefix stay empty because line breaks do not depend on them; rows of different
    // codes can thus use the same wrap.
    WrapKey key{QString(), QString(), text, WrapFontId(geometry.font), geometry.lineWidth()};
    if (const QStringList *known = wrapped.find(key))
        return *known;
    const QFontMetrics metrics(geometry.font);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // The line count before the call shows whether the paragraph added anything, so "a", a
        // blank paragraph and "b" keep their gap.
        const int before = int(lines.size());
        AppendWrappedParagraph(paragraph, metrics, key.width, lines);
        if (int(lines.size()) == before)
            lines.append(QString());  // an empty paragraph is an empty line
    }
    wrapped.remember(std::move(key), lines);
    return lines;
}

QStringList WrappedTextRows(const QString &code, const QString &prefix, const QString &text, const WrapGeometry &geometry)
{
    // A check list writes the same item rows for every measurement: made once, the
    // rows of all measurements share their text.
    static RememberedWraps rows;
    WrapKey key{code, prefix, text, WrapFontId(geometry.font), geometry.lineWidth()};
    if (const QStringList *known = rows.find(key))
        return *known;
    QStringList made = WrappedRows(code, prefix, WrapInspectionText(text, geometry));
    // Spare room is released before the list is stored, while the rows are not yet shared;
    // squeezing a shared text later would make a separate copy.
    for (QString &row : made)
        row.squeeze();
    rows.remember(std::move(key), made);
    return made;
}

QString ContinuationPrefix(const QString &prefix)
{
    const int at = int(prefix.indexOf(QLatin1String("#L1")));
    // Anything behind the "#L1" is dropped as well: "X#PR#L1abc" becomes "X#PR#L2".
    return at < 0 ? prefix : prefix.left(at) + QStringLiteral("#L2");
}

QStringList WrappedRows(const QString &code, const QString &prefix, const QStringList &lines)
{
    QStringList rows;
    if (lines.isEmpty())
        return rows;
    // Code 16 ignores the prefix passed in and puts its first line on level 2 like the others.
    if (code == QLatin1String("16")) {
        rows.append(QStringLiteral("X#PR#L2") + lines.first());
        for (int i = 1; i < lines.size(); ++i)
            rows.append(QStringLiteral("X#PR#L2") + ThreeBlanks + lines.at(i));
    } else if (isScheduleCode(code)) {
        const QString continuation = ContinuationPrefix(prefix);
        rows.append(prefix + lines.first());
        for (int i = 1; i < lines.size(); ++i)
            rows.append(continuation + ThreeBlanks + lines.at(i));
    }
    return rows;
}

QString InspectionAnswerSymbol(const QString &code, QChar answer)
{
    // A character outside Latin-1 becomes 0 here, matches no case and so gives no symbol.
    const char a = answer.toLatin1();
    if (code == QLatin1String("16")) {
        switch (a) {
        case '0': return QStringLiteral(" #S343");
        case '1': return QStringLiteral(" #S344");
        case '2': return QStringLiteral(" #S342");
        default: return QString();
        }
    }
    static const QSet<QString> checkLists = {"22", "23", "24", "30", "31", "32"};
    static const QSet<QString> schedules = {"36", "37", "38", "39"};
    const bool checkList = checkLists.contains(code);
    if (!checkList && !schedules.contains(code))
        return QString();
    // Answers 1 to 5 mean the same symbols for both groups of codes. The later switch is for
    // schedules alone, so "7" gives " #S363 " for code 36 and nothing for code 22.
    switch (a) {
    case '1': return QStringLiteral(" #S348 ");
    case '2': return QStringLiteral(" #S349 ");
    case '3': return QStringLiteral(" #S352 ");
    case '4': return QStringLiteral(" #S351 ");
    case '5': return QStringLiteral(" #S350 ");
    default: break;
    }
    if (checkList)
        return QString();
    switch (a) {
    case '7': return QStringLiteral(" #S363 ");
    case '8': return QStringLiteral(" #S364 ");
    case 'A': return QStringLiteral(" #S365 ");
    case 'B': return QStringLiteral(" #S366 ");
    case 'C': return QStringLiteral(" #S367 ");
    default: return QString();
    }
}
