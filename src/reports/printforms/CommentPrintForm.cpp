#include "reports/printforms/CommentPrintForm.h"

#include "document/StructureDocument.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportUnits.h"

namespace {

constexpr double LineLeft = 10;

QString Suffix(int commentPage)
{
    return commentPage == 0 ? QString() : QString::number(commentPage);
}

}

CommentPrintForm::CommentPrintForm(int commentPage, ProPrintContext &context)
    : m_commentPage(commentPage), m_context(context),
      m_layout(QStringLiteral("Comment_QuickRep") + Suffix(commentPage))
{
    AddProPageHeader(m_layout, QStringLiteral("PageHeaderBand1"), QStringLiteral("sdSysDatBlock"));
    const QFont font = ReportUnits::font(QStringLiteral("Arial"), 10);
    ReportBand *detail = m_layout.addBand(QStringLiteral("Comment_DetailBand") + Suffix(commentPage), BandKind::Detail,
                                          ReportUnits::lineHeight(font));
    m_line = detail->add<ReportLabel>(QStringLiteral("qrmCommentMemo") + Suffix(commentPage));
    m_line->setFont(font);
    m_line->Left = LineLeft;

    m_layout.BeforePrint = [this](ReportRun &run) {
        m_next = 0;
        const StructureDocument *document = m_context.Document;
        const auto &pages = document ? document->ProtData.CommentPages : decltype(document->ProtData.CommentPages){};
        m_lines = printedLines(pages[std::size_t(m_commentPage)]);
        if (m_context.FillHeader)
            m_context.FillHeader(m_layout, run);
    };
    m_layout.NeedData = [this](ReportRun &) {
        if (m_next >= m_lines.size())
            return false;
        m_line->setCaption(m_lines[m_next++]);
        return true;
    };
}

QStringList CommentPrintForm::printedLines(const QStringList &comment) const
{
    ReportMemo measure(QStringLiteral("measure"));
    measure.Font = m_line->Font;
    measure.Width = m_layout.bandWidth() - 2 * LineLeft;
    measure.WordWrap = true;
    QStringList lines;
    for (const QString &line : comment) {
        if (line.isEmpty()) {
            lines.append(QString());
            continue;
        }
        measure.Lines = QStringList{line};
        lines.append(measure.printedLines());
    }
    return lines;
}
