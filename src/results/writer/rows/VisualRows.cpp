/*
 * Turns the two visual inspection records into result rows and registers their writers under codes
 * 16 and 43. For code 16 the record's ListPage selects an entry of a fixed table, which says which
 * answers string to read and which range of text keys to print. For code 43 the record's own text
 * is shown behind a fixed label. Both writers fetch their record from the context and start with a
 * title that carries its status.
 */
#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/CheckListWrap.h"
#include "results/writer/RowBuilder.h"

namespace {

// One page of a visual check list: the numbered text of the list's name, its
// answers and the keys of its items ("Visual_E" + 1 ... 8).
struct VisualPage
{
    const char *listName;
    QString TFunct_VISUAL::*answers;
    const char *keyPrefix;
    int firstItem;
    int lastItem;
};

// ListPage is the index, so the order must not change: 0 to 5 are the first pages of the six
// lists, 6 to 11 the second pages in the same order. ListPage 7 gives #K551 with items 8 to 15.
const VisualPage visualPages[] = {
    {"#K550", &TFunct_VISUAL::Answers_E, "Visual_E", 1, 8},
    {"#K551", &TFunct_VISUAL::Answers_EE, "Visual_EE", 1, 7},
    {"#K552", &TFunct_VISUAL::Answers_WS, "Visual_WS", 1, 7},
    {"#K553", &TFunct_VISUAL::Answers_SB, "Visual_SB", 1, 7},
    {"#K554", &TFunct_VISUAL::Answers_CM, "Visual_CM", 1, 6},
    {"#K555", &TFunct_VISUAL::Answers_G, "Visual_G", 1, 5},
    {"#K550", &TFunct_VISUAL::Answers_E, "Visual_E", 9, 17},
    {"#K551", &TFunct_VISUAL::Answers_EE, "Visual_EE", 8, 15},
    {"#K552", &TFunct_VISUAL::Answers_WS, "Visual_WS", 8, 14},
    {"#K553", &TFunct_VISUAL::Answers_SB, "Visual_SB", 8, 14},
    {"#K554", &TFunct_VISUAL::Answers_CM, "Visual_CM", 7, 13},
    {"#K555", &TFunct_VISUAL::Answers_G, "Visual_G", 6, 10},
};

// Every item of the page is shown, the k-th with the symbol of the k-th
// answer character (none beyond the end of the answers).
void WriteVisualPage(RowWriterContext &context)
{
    const TFunct_VISUAL &r = context.results().Funct_VISUAL;
    RowBuilder b(context);
    // A page number past the table still gets a title with its status, but no list name and no
    // items.
    if (r.ListPage >= std::size(visualPages)) {
        b.title(QStringLiteral("#K316: "), r.Status);
        return;
    }
    const VisualPage &page = visualPages[r.ListPage];
    b.title(QStringLiteral("#K316: ") + QLatin1String(page.listName), r.Status);
    const QString &answers = r.*(page.answers);
    for (int item = page.firstItem; item <= page.lastItem; ++item) {
        // Answers count from the start of the page, not of the list: on ListPage 6, item 9 takes
        // answer 0 and item 17 answer 8.
        const int position = item - page.firstItem;
        const QChar answer = position < answers.size() ? answers.at(position) : QChar();
        const QString key = QLatin1String(page.keyPrefix) + QString::number(item);
        context.addWrappedRows(QString(), InspectionAnswerSymbol(b.code(), answer) + QLatin1Char(' ') + LangText(key));
    }
}

void WriteVisualVerdict(RowWriterContext &context)
{
    const TFunct_VISUAL_EAS &r = context.results().Funct_VISUAL_EAS;
    RowBuilder(context)
        .title(QStringLiteral("#K316: "), r.Status)
        .row(QStringLiteral("X#PR#L2") + LangText("Protect_10") + QStringLiteral(": ") + r.Text);
}

}

RowWriterEntries VisualRowWriters()
{
    return {{"16", WriteVisualPage}, {"43", WriteVisualVerdict}};
}
