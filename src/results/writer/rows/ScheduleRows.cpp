#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/CheckListWrap.h"
#include "results/writer/RowBuilder.h"

#include <QHash>

#include <vector>

namespace {

// How an item text names its style: three leading characters whose second
// selects the style (schedules and REBT lists, which read '8' differently), or
// a code before "~" whose part after the first character selects it.
enum class StyleForm { Schedule, Rebt, Tilde };

struct CheckList
{
    const char *code;
    TInspectionListPage TResultsData::*record;
    const char *keyPrefix;
    const char *titleKey;     // language key of the title, or null for a numbered text
    const char *numberedTitle;
    StyleForm style;
    std::vector<int> firstItems;  // first item number of page "1", "2", ...
};

const std::vector<CheckList> &CheckLists()
{
    using D = TResultsData;
    static const std::vector<CheckList> lists = {
        {"22", &D::Funct_FULSCHED, "VisualFS_", nullptr, "#K522", StyleForm::Schedule, {1, 9, 14, 30, 59}},
        {"23", &D::Funct_DOMSCHED, "VisualDS_", nullptr, "#K523", StyleForm::Schedule, {1, 8, 11, 19, 48}},
        {"24", &D::Funct_FUNCTION, "VisualFI_", nullptr, "#K524", StyleForm::Schedule, {1}},
        {"30", &D::Funct_REBT_02, "Visual_02_", nullptr, "#K530", StyleForm::Rebt, {1, 8, 15, 18, 20, 31, 36, 41}},
        {"31", &D::Funct_REBT_73, "Visual_73_", nullptr, "#K531", StyleForm::Rebt, {1, 8, 13, 15, 26, 31, 36}},
        {"32", &D::Funct_REBT_75, "Visual_75_", nullptr, "#K532", StyleForm::Rebt, {1, 8, 12, 14, 22, 25, 30}},
        {"36", &D::Funct_VISUAL_DCR, "Visual_DCR_", "Funct_Visual_DCR", nullptr, StyleForm::Tilde, {1, 8, 11, 20, 49}},
        {"37", &D::Funct_VISUAL_DPR, "Visual_DPR_", "Funct_Visual_DPR", nullptr, StyleForm::Tilde, {1, 35, 64}},
        {"38", &D::Funct_VISUAL_ICR, "Visual_ICR_", "Funct_Visual_ICR", nullptr, StyleForm::Tilde, {1, 9, 14, 30, 59}},
        {"39", &D::Funct_VISUAL_IPR, "Visual_IPR_", "Funct_Visual_IPR", nullptr, StyleForm::Tilde, {1, 48, 93}},
    };
    return lists;
}

// The number of the page's first item; 0 for a page text not in the list
// (compared exactly: " 1" and "01" are no page).
int FirstItem(const CheckList &list, const QString &page)
{
    // Only a plain decimal number names a page: no sign, blank or leading zero.
    if (page.isEmpty() || page.size() > 3 || page.front() == u'0')
        return 0;
    std::size_t number = 0;
    for (QChar c : page) {
        if (c < u'0' || c > u'9')
            return 0;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number <= list.firstItems.size() ? list.firstItems[number - 1] : 0;
}

struct StyledText
{
    QString prefix;
    QString shown;
};

// The row prefix a style selector gives: headings at level 1 in bold, bold and
// underlined, or small type; anything else a plain row.
QString PrefixOf(const QString &selector, StyleForm style)
{
    struct Style { const char *selector; const char *prefix; };
    static const Style scheduleStyles[] = {
        {"4", "X#PR#FB#L1"}, {"6", "X#PR#FB#FU#L1"}, {"7", "X#PR#H9#FB#L1"}, {"8", "X#PR#H9#L1"}};
    static const Style rebtStyles[] = {{"4", "X#PR#FB#L1"}, {"7", "X#PR#H9#FB#L1"}, {"8", "X#PR#H9#L2"}};
    static const Style tildeStyles[] = {{"3", "X#PR#FB#L1"}, {"4", "X#PR#FB#L1"}, {"10", "X#PR#FB#FU#L1"},
                                        {"7", "X#PR#H9#FB#L1"}, {"8", "X#PR#H9#L1"}};
    const auto find = [&selector](const auto &styles) {
        for (const Style &s : styles)
            if (selector == QLatin1String(s.selector))
                return QString::fromLatin1(s.prefix);
        return QStringLiteral("X#PR");
    };
    switch (style) {
    case StyleForm::Schedule: return find(scheduleStyles);
    case StyleForm::Rebt: return find(rebtStyles);
    case StyleForm::Tilde: return find(tildeStyles);
    }
    return QStringLiteral("X#PR");
}

// Splits a looked-up item text into its row prefix and the text shown.
StyledText SplitStyle(const QString &itemText, StyleForm style)
{
    if (style == StyleForm::Tilde) {
        const qsizetype tilde = itemText.indexOf(QLatin1Char('~'));
        if (tilde < 0)
            return {QStringLiteral("X#PR"), itemText};
        return {PrefixOf(itemText.left(tilde).mid(1), style), itemText.mid(tilde + 1)};
    }
    const QString selector = itemText.size() >= 2 ? itemText.mid(1, 1) : QString();
    return {PrefixOf(selector, style), itemText.mid(3)};
}

// The rows of one answered item of a list, as they come out for a font, a
// width and the texts of a language file.
struct ItemRowsKey
{
    const CheckList *list;
    int item;
    char16_t answer;
    int font;
    int width;
    quint64 language;
    bool operator==(const ItemRowsKey &) const = default;
};

size_t qHash(const ItemRowsKey &key, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(key.list), key.item, key.answer, key.font, key.width, key.language);
}

// Every check-list measurement writes the same few hundred item rows: each is
// looked up, styled and wrapped once, and the rows of all measurements share it.
// key names the list, the font, the width and the language; item and answer are filled in here.
const QStringList &ItemRows(RowWriterContext &context, ItemRowsKey key, int item, QChar answer)
{
    static QHash<ItemRowsKey, QStringList> made;
    constexpr qsizetype MaxMade = 1 << 14;
    key.item = item;
    key.answer = answer.unicode();
    const CheckList &list = *key.list;
    const WrapGeometry &geometry = context.wrapGeometry();
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    if (made.size() >= MaxMade)
        made.clear();
    const QString itemKey = QLatin1String(list.keyPrefix) + QString::number(item);
    if (!HasLangText(itemKey))
        return *made.insert(key, QStringList());  // an answer past the list's texts has no item to show
    const StyledText styled = SplitStyle(LangText(itemKey), list.style);
    const QString text = InspectionAnswerSymbol(QString::fromLatin1(list.code), answer) + styled.shown;
    return *made.insert(key, WrappedTextRows(QString::fromLatin1(list.code), styled.prefix, text, geometry));
}

// The rows of a whole page of answers; the key names the font, width and
// language like ItemRowsKey.
struct PageRowsKey
{
    const CheckList *list;
    int firstItem;
    QString answers;
    int font;
    int width;
    quint64 language;
    bool operator==(const PageRowsKey &) const = default;
};

size_t qHash(const PageRowsKey &key, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(key.list), key.firstItem, key.answers, key.font, key.width, key.language);
}

// A document repeats the same pages of answers: each page is put together
// from its item rows once.
const QStringList &PageRows(RowWriterContext &context, const PageRowsKey &key)
{
    static QHash<PageRowsKey, QStringList> made;
    constexpr qsizetype MaxMade = 1 << 12;
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    if (made.size() >= MaxMade)
        made.clear();
    const ItemRowsKey items{key.list, 0, 0, key.font, key.width, key.language};
    QStringList rows;
    for (qsizetype k = 0; k < key.answers.size(); ++k)
        rows.append(ItemRows(context, items, key.firstItem + int(k), key.answers.at(k)));
    // The kept key has a text of its own: the decoder reuses the record's
    // buffer for the next line's answers.
    PageRowsKey kept = key;
    kept.answers = QString(key.answers.constData(), key.answers.size());
    return *made.insert(std::move(kept), rows);
}

void WriteCheckListPage(RowWriterContext &context, const CheckList &list)
{
    const TInspectionListPage &r = context.results().*(list.record);
    RowBuilder b(context);
    const int first = FirstItem(list, r.Page);
    if (r.Page == QLatin1String("1")) {
        const QString title = list.titleKey ? LangText(QString::fromLatin1(list.titleKey))
                                            : QString::fromLatin1(list.numberedTitle);
        b.row(QStringLiteral("X#PR#FB#L1") + title + StatusSuffix(r.Status, SuffixSetForCode(b.code())));
    }
    const WrapGeometry &geometry = context.wrapGeometry();
    context.addRows(PageRows(context, {&list, first, r.Answers, WrapFontId(geometry.font), geometry.lineWidth(),
                                       LanguageGeneration()}));
}

}

RowWriterEntries ScheduleRowWriters()
{
    RowWriterEntries entries;
    for (const CheckList &list : CheckLists())
        entries.append({QString::fromLatin1(list.code), [&list](RowWriterContext &c) { WriteCheckListPage(c, list); }});
    return entries;
}
