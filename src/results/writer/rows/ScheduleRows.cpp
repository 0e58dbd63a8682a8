#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "platform/WholeNumber.h"
#include "results/writer/CheckListWrap.h"
#include "results/writer/RememberedRows.h"
#include "results/writer/RowBuilder.h"

#include <QHash>

#include <optional>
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
    const std::optional<qint32> number = ParsePlainDecimal(page);
    return number && std::size_t(*number) <= list.firstItems.size() ? list.firstItems[std::size_t(*number) - 1] : 0;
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

// A list as its rows come out for a font, a width and the texts of a language file.
struct ListLook
{
    const CheckList *list;
    int font;
    int width;
    quint64 language;
    bool operator==(const ListLook &) const = default;
};

size_t qHash(const ListLook &look, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(look.list), look.font, look.width, look.language);
}

// Answers of a list from its first item on: one item's answer, or a page's.
struct AnswersKey
{
    ListLook look;
    int firstItem;
    QString answers;
    bool operator==(const AnswersKey &) const = default;
};

size_t qHash(const AnswersKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.look, key.firstItem, key.answers);
}

// Every check-list measurement writes the same few hundred item rows: each is
// looked up, styled and wrapped once, and the rows of all measurements share it.
const QStringList &ItemRows(RowWriterContext &context, const ListLook &look, int item, QChar answer)
{
    static RememberedRows<AnswersKey> made(1 << 14);
    const AnswersKey key{look, item, QString(answer)};
    if (const QStringList *known = made.find(key))
        return *known;
    const CheckList &list = *look.list;
    const QString itemKey = QLatin1String(list.keyPrefix) + QString::number(item);
    if (!HasLangText(itemKey))
        return made.remember(key, QStringList());  // an answer past the list's texts has no item to show
    const StyledText styled = SplitStyle(LangText(itemKey), list.style);
    const QString text = InspectionAnswerSymbol(QString::fromLatin1(list.code), answer) + styled.shown;
    return made.remember(key, WrappedTextRows(QString::fromLatin1(list.code), styled.prefix, text,
                                              context.wrapGeometry()));
}

// A document repeats the same pages of answers: each page is put together
// from its item rows once.
const QStringList &PageRows(RowWriterContext &context, const AnswersKey &page)
{
    static RememberedRows<AnswersKey> made(1 << 12);
    if (const QStringList *known = made.find(page))
        return *known;
    QStringList rows;
    for (qsizetype k = 0; k < page.answers.size(); ++k)
        rows.append(ItemRows(context, page.look, page.firstItem + int(k), page.answers.at(k)));
    // The kept key has a text of its own: the decoder reuses the record's
    // buffer for the next line's answers.
    AnswersKey kept = page;
    kept.answers = QString(page.answers.constData(), page.answers.size());
    return made.remember(std::move(kept), std::move(rows));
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
    const ListLook look{&list, WrapFontId(geometry.font), geometry.lineWidth(), LanguageGeneration()};
    context.addRows(PageRows(context, {look, first, r.Answers}));
}

}

RowWriterEntries ScheduleRowWriters()
{
    RowWriterEntries entries;
    for (const CheckList &list : CheckLists())
        entries.append({QString::fromLatin1(list.code), [&list](RowWriterContext &c) { WriteCheckListPage(c, list); }});
    return entries;
}
