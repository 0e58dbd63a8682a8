/*
 * Prints each visible section of the structure tree on pages of its own, with the grey path of its
 * ancestors above it. The report engine drives it: BeforePrint clears the marks, NeedData asks for
 * one more page-high band while a section is left, and the label's OnPrint draws that band.
 * Progress lives in StructPrinted on the document's items and, for a section that runs over a
 * page, in m_sectionOpen and ResumeIndex. Each page rebuilds a copy of the section in the
 * document's template tree and draws its lines from there.
 */
#include "reports/structure/PrintStructure.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "document/ItemCopying.h"
#include "document/StructureDocument.h"
#include "reports/ReportHost.h"
#include "reports/engine/ReportComposite.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"
#include "reports/structure/StructurePrintGeometry.h"
#include "reports/structure/StructurePrintPainter.h"

#include <QSet>
#include <QPainter>

namespace {

bool isSectionType(std::int32_t type)
{
    return type == itBlock || type == itLightRod || type == itMPE || type == itInverter || type == itDistBoard_AN;
}

// Lines of these types show their status text beside the name; for the others the name may use the
// full width.
bool hasStatusText(std::int32_t type)
{
    switch (type) {
    case itFuse: case itRCD: case itElectrode: case itConnEl: case itConnMPE: case itEarth:
    case itConnection: case itPanel: case itString:
        return true;
    default:
        return false;
    }
}

QString statusText(std::uint8_t status)
{
    switch (status) {
    case isNone: return LangText("text23");
    case isPass: return LangText("text22");
    case isFail: return LangText("text20");
    default: return QString();
    }
}

// The ancestors of a section are drawn with the grey pictures of the object,
// block, lightning rod, MPE, fuse, RCD and electrode; others without picture.
int greyPictureOf(const StructTreeItem *item)
{
    const int index = item->imageIndex();
    return index >= 9 && index <= 15 ? index : StructTreeItem::NoImage;
}

// Shown: every ancestor expanded.
bool isShown(const StructTreeItem *item)
{
    for (const StructTreeItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->isExpanded())
            return false;
    }
    return true;
}

QString bracketed(const StructTreeItem *item)
{
    return QLatin1Char('(') + item->text(0) + QLatin1Char(')');
}

// Rounds instead of truncating: 5 gives 2 and 7 gives 4.
int half(int value)
{
    return int(RoundHalfEven(value / 2.0));
}

}

TfrmPrintStructure::TfrmPrintStructure(QObject *parent) : QObject(parent)
{
    ReportUnits::installFontSubstitutes();
    createLayout();
    // The callbacks capture this object, so it must outlive every run of the report.
    qrPrintStr.BeforePrint = [this](ReportRun &) { qrPrintStrBeforePrint(); };
    qrPrintStr.NeedData = [this](ReportRun &) { return qrPrintStrNeedData(); };
}

TfrmPrintStructure::~TfrmPrintStructure() = default;

void TfrmPrintStructure::createLayout()
{
    qrPrintStr.setPage(QPageSize::A4, QPageLayout::Portrait);
    qrPrintStr.setMarginsMillimetres(9.91, 10, 9.91, 10);
    qrPrintStr.Frame = true;
    PageHeaderBand1 = qrPrintStr.addBand(QStringLiteral("PageHeaderBand1"), BandKind::PageHeader, 0);
    TitleBand1 = qrPrintStr.addBand(QStringLiteral("TitleBand1"), BandKind::Title, 0);
    PageFooterBand1 = qrPrintStr.addBand(QStringLiteral("PageFooterBand1"), BandKind::PageFooter, 0);
    dbDetailBandStr = qrPrintStr.addBand(QStringLiteral("dbDetailBandStr"), BandKind::Detail, 0);
    // This label serves as the drawing hook: its OnPrint paints the whole page of the tree. The
    // band gets its real height in qrPrintStrNeedData.
    QRLabel1 = dbDetailBandStr->add<ReportLabel>(QStringLiteral("QRLabel1"));
    QRLabel1->OnPrint = [this](ReportElement &, ReportRun &run) { DrawStructureTree(run); };
}

void TfrmPrintStructure::PrintStructureExecute()
{
    // Document is a borrowed pointer that the report callbacks read, so it must be set before the
    // report runs and stay valid until the run ends.
    Document = ReportHostInstance().activeDocument();
    if (!Document)
        return;
    const ReportComposite report(qrPrintStr);
    ReportPreviewDialog preview(report, LangText("mmFilePrintStructure_15"));
    preview.run();
}

ReportTrace TfrmPrintStructure::printToPdf(StructureDocument &document, const QString &path, int dpi)
{
    Document = &document;
    return ReportOutput::toPdf(ReportComposite(qrPrintStr), path, dpi);
}

QList<QImage> TfrmPrintStructure::pageImages(StructureDocument &document, int dpi)
{
    Document = &document;
    return ReportOutput::toImages(ReportComposite(qrPrintStr), dpi);
}

// Without this reset a second run would find the sections still marked as printed and would have
// nothing to draw.
void TfrmPrintStructure::qrPrintStrBeforePrint()
{
    ResumeIndex = 0;
    Columns = 1;
    m_sectionOpen = false;
    if (!Document)
        return;
    Document->tlTreeList.forEachItem([](StructTreeItem *item) {
        item->itemData().StructPrinted = 0;
        item->itemData().StructPlaced = 0;
    });
}

// Returns the first section in tree order that is shown and not yet printed. It changes nothing,
// so NeedData and the drawing that follows arrive at the same section.
StructTreeItem *TfrmPrintStructure::nextSection() const
{
    if (!Document)
        return nullptr;
    for (StructTreeItem *item : Document->tlTreeList.itemsInTreeOrder()) {
        if (isSectionType(item->itemData().Type) && !item->itemData().StructPrinted && isShown(item))
            return item;
    }
    return nullptr;
}

bool TfrmPrintStructure::qrPrintStrNeedData()
{
    // An open section needs another page in any case; otherwise the printout ends when no section
    // is left.
    if (!m_sectionOpen && !nextSection())
        return false;
    const QMarginsF &margins = qrPrintStr.margins();
    // The band takes all the height left between the margins and the other bands, so each call of
    // DrawStructureTree has a page to itself.
    dbDetailBandStr->Height = qrPrintStr.pageHeight() - PageHeaderBand1->Height - TitleBand1->Height
                              - PageFooterBand1->Height - margins.top() - margins.bottom();
    return true;
}

// Draws one page: the ancestors, the dashed rule, then as many of the section's lines as fit. It
// either finishes the section or records where the next page resumes.
void TfrmPrintStructure::DrawStructureTree(ReportRun &run)
{
    StructTreeItem *section = nextSection();
    if (!section)
        return;
    section->itemData().StructPrinted = 1;

    // The section's copy: its lines without measurements, nested blocks and the
    // children of nested lightning rods and MPEs.
    StructureTree &copy = Document->TemptlTreeList;
    copy.beginUpdate();
    // The copy is rebuilt on every page, so item pointers do not last from one page to the next.
    // That is why ResumeIndex is an index, and why the section must not change during a printout.
    copy.clear();
    CopySubtree(section, nullptr, *Document, true, false, copy);
    copy.endUpdate();
    const QList<StructTreeItem *> lines = copy.itemsInTreeOrder();
    QSet<const StructTreeItem *> shown;   // tree order puts every parent before its children
    // Lines below a collapsed parent are left out of the set but keep their place in the list, so
    // indexes count them too.
    for (StructTreeItem *line : lines) {
        const StructTreeItem *parent = line->parentItem();
        if (!parent || (parent->isExpanded() && shown.contains(parent)))
            shown.insert(line);
    }

    QPainter &painter = *run.painter();
    // The font must be set before the metrics are built, since they start from the text height
    // measured with this painter.
    painter.setFont(StructurePrintPainter::baseFont());
    const int bandX = run.toDeviceX(run.currentX());
    const int bandY = run.toDeviceY(run.currentY());
    const QRect band(bandX, bandY, run.toDeviceX(qrPrintStr.bandWidth()), run.toDeviceY(dbDetailBandStr->Height));
    const StructurePrintMetrics m = StructurePrintMetrics::of(StructurePrintPainter::textHeight(painter), band);
    StructurePrintPainter draw(painter, m);
    const StructurePlacement place(m);
    const int L = section->level();
    const bool continuing = m_sectionOpen;

    // Draws a chain of lines from `row` down, each a level deeper than the one
    // above and joined to it; a chain taller than a quarter of the page keeps
    // its first and last lines around an ellipsis line. Returns the next row.
    QPoint lastLink;
    // ShownChainLinks gives the chain positions to draw, with a negative value for the ellipsis
    // line. A kept line is indented by its real position in the chain, so with a first level of 1
    // link 7 stands at level 8 even when the links above it are left out. Items behind the
    // ellipsis get no StructPlaced mark here.
    const auto drawChain = [&](const QList<StructTreeItem *> &chain, int firstLevel, bool grey, int row) {
        const int drop = grey ? m.I - 5 : m.I;
        bool first = true;
        for (const int link : ShownChainLinks(int(chain.size()), m.ChainRows)) {
            const QPoint at = place.at(firstLevel + (link < 0 ? 1 : link), row++);
            if (link < 0) {
                draw.drawLine(at, StructTreeItem::NoImage, grey, QStringLiteral("(\u2026)"), m.Right);
            } else {
                StructTreeItem *item = chain.at(link);
                draw.drawLine(at, grey ? greyPictureOf(item) : item->imageIndex(), grey, bracketed(item), m.Right);
                item->itemData().StructPlaced = 1;
                item->itemData().StructPrintX = at.x();
                item->itemData().StructPrintY = at.y();
            }
            // The connector starts from the line drawn just before, which may be the ellipsis
            // line.
            if (!first)
                draw.drawConnector(lastLink + QPoint(half(m.I), drop), at, Qt::DotLine);
            first = false;
            lastLink = at;
        }
        return row;
    };

    // The grey path of ancestors, the object first, and the separator.
    QList<StructTreeItem *> path;
    // Stops before level 0, so the tree's top level is not part of the path. Prepending puts the
    // outermost ancestor first, as drawChain expects.
    for (StructTreeItem *ancestor = section->parentItem(); ancestor && ancestor->level() >= 1;
         ancestor = ancestor->parentItem())
        path.prepend(ancestor);
    draw.useAncestorStyle();
    const int rootRow = drawChain(path, 1, true, 0);
    const QPoint parentLine = lastLink;
    draw.useSectionStyle();
    const QPoint R = place.at(L, rootRow);
    draw.drawDashedRule(R.y() - 2, bandX + half(m.S), bandX + m.BW - m.S);
    // A section without a path has no line above it to be joined to.
    if (!path.isEmpty()) {
        // From the path's last line to the section's own line.
        const QPoint from(parentLine.x() + half(m.I) - 2, parentLine.y() + m.I - 2);
        // With m.I at 16 and the parent line at y 100, the vertical part runs from 114 to 123, and
        // the horizontal part ends 2 before the section's line.
        const int y = parentLine.y() + int(RoundHalfEven(1.5 * m.I)) - 1;
        painter.drawLine(from, QPoint(from.x(), y));
        painter.drawLine(QPoint(from.x(), y), QPoint(R.x() - 2, y));
    }

    int row = rootRow;
    int linesDrawn = 0;   // new lines on this page
    int lastDrawn = -1;
    bool chainDrawn = !continuing;
    for (int index = continuing ? ResumeIndex : 0; index < lines.size(); ++index) {
        StructTreeItem *item = lines.at(index);
        if (!shown.contains(item))
            continue;
        if (continuing && index == ResumeIndex)
            continue;   // drawn on the page before
        if (!chainDrawn) {
            // A continuation page: the chain from the section's item down to
            // the parent of the next line, which follows directly below it.
            chainDrawn = true;
            QList<StructTreeItem *> chain;
            for (StructTreeItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem())
                chain.prepend(ancestor);
            // The chain starts at the section's own level and row, taking the place its line had
            // on the first page, and returns the row below its last line.
            row = drawChain(chain, L, false, rootRow);
        }
        // Levels in the copy count from the section's own line, so L is added: under a section at
        // level 2, a line at level 1 of the copy goes to level 3.
        QPoint at = place.at(L + item->level(), row);
        if (at.y() >= m.B) {
            // Repeated chain lines are not counted in linesDrawn, so a page that holds only the
            // chain does not break again.
            if (linesDrawn > 0) {
                // Page break: the next page resumes after the last line drawn.
                ResumeIndex = lastDrawn;
                m_sectionOpen = true;
                // Clearing the mark makes nextSection return this section again on the next page,
                // since the sections before it are already printed.
                section->itemData().StructPrinted = 0;
                return;
            }
            // Every page draws at least one new line, so the printout ends
            // whatever the page holds above it.
            at.setY(m.B);
        }
        // The status is printed only in the one-column layout. An empty status lets the name run
        // to m.Right; otherwise it ends at m.NameEnd to leave room for the status text.
        const QString status = hasStatusText(item->itemData().Type) && Columns == 1
                                   ? statusText(item->itemData().ItemStatus)
                                   : QString();
        draw.drawLine(at, item->imageIndex(), false, item->text(0), status.isEmpty() ? m.Right : m.NameEnd);
        if (!status.isEmpty())
            draw.drawText(m.StatusX, at.y(), status);
        // The section's own line has no parent in the copy and is joined by the elbow drawn above.
        // A parent without the StructPlaced mark has no position to start from, so no connector is
        // drawn.
        if (const StructTreeItem *parent = item->parentItem(); parent && parent->itemData().StructPlaced) {
            const QPoint from(parent->itemData().StructPrintX + half(m.I), parent->itemData().StructPrintY + m.I);
            draw.drawConnector(from, at, Qt::SolidLine);
        }
        // The position is kept for the line's children, which follow it in tree order and start
        // their connectors from it.
        item->itemData().StructPlaced = 1;
        item->itemData().StructPrintX = at.x();
        item->itemData().StructPrintY = at.y();
        ++row;
        ++linesDrawn;
        lastDrawn = index;
    }
    // The section is complete and keeps its StructPrinted mark, so the next NeedData looks for
    // another one.
    ResumeIndex = 0;
    m_sectionOpen = false;
}
