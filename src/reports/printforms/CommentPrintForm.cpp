/*
 * Prints one page of a document's comment as a layout with one detail band per wrapped line. The
 * constructor builds the bands and installs two handlers: BeforePrint resets the line cursor, and
 * NeedData wraps the text on its first call and then puts the next line into the single label
 * until none are left.
 */
#include "reports/printforms/CommentPrintForm.h"

#include "document/StructureDocument.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"

#include <QPainter>

namespace {

constexpr double LineLeft = 10;
// Space between two lines, so that one line's descenders never reach the next.
constexpr double Leading = 1;

// Page 0 keeps the bare names and later ones get their number, as in Comment_DetailBand and
// Comment_DetailBand1.
QString Suffix(int commentPage)
{
    return commentPage == 0 ? QString() : QString::number(commentPage);
}

}

CommentPrintForm::CommentPrintForm(int commentPage, double headerGap, ProPrintContext &context)
    : m_commentPage(commentPage), m_context(context),
      m_layout(QStringLiteral("Comment_QuickRep") + Suffix(commentPage))
{
    AddProPageHeader(m_layout, QStringLiteral("PageHeaderBand1"), QStringLiteral("sdSysDatBlock"));
    // Empty room below the header of every sheet, first and continued alike.
    m_layout.addBand(QStringLiteral("Comment_HeaderGap") + Suffix(commentPage), BandKind::ColumnHeader, headerGap);
    const QFont font = ReportUnits::font(QStringLiteral("Arial"), 10);
    ReportBand *detail = m_layout.addBand(QStringLiteral("Comment_DetailBand") + Suffix(commentPage), BandKind::Detail,
                                          ReportUnits::lineHeight(font) + Leading);
    m_line = detail->add<ReportLabel>(QStringLiteral("qrmCommentMemo") + Suffix(commentPage));
    m_line->setFont(font);
    m_line->Left = LineLeft;

    // The handlers capture `this`, so the form must stay in place while its layout runs. Resetting
    // here lets the same form run again on another device, where the lines may wrap differently.
    m_layout.BeforePrint = [this](ReportRun &run) {
        m_next = 0;
        m_lines.clear();
        m_wrapped = false;
        if (m_context.FillHeader)
            m_context.FillHeader(m_layout, run);
    };
    m_layout.NeedData = [this](ReportRun &run) {
        if (!m_wrapped) {
            // Wrapped once the first sheet is open, as its device draws the text.
            const StructureDocument *document = m_context.Document;
            // Without a document or painter the list stays empty and no detail prints.
            // m_commentPage must be a valid index into CommentPages.
            if (document && run.painter())
                m_lines = printedLines(document->ProtData.CommentPages[std::size_t(m_commentPage)], run.painter()->device());
            m_wrapped = true;
        }
        if (m_next >= m_lines.size())
            return false;
        m_line->setCaption(m_lines[m_next++]);
        return true;
    };
}

QStringList CommentPrintForm::printedLines(const QStringList &comment, const QPaintDevice *device) const
{
    const double width = m_layout.bandWidth() - 2 * LineLeft;
    QStringList lines;
    // An empty line still yields one entry, so it takes up a band and blank lines in the comment
    // survive.
    for (const QString &line : comment)
        lines.append(line.isEmpty() ? QStringList{QString()} : ReportUnits::wrapped(line, m_line->Font, width, device));
    return lines;
}
