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

#include <QHash>
#include <QPainter>

namespace {

bool isSectionType(std::int32_t type)
{
    return type == itBlock || type == itLightRod || type == itMPE || type == itInverter || type == itDistBoard_AN;
}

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

int half(int value)
{
    return int(RoundHalfEven(value / 2.0));
}

}

TfrmPrintStructure::TfrmPrintStructure(QObject *parent) : QObject(parent)
{
    ReportUnits::installFontSubstitutes();
    createLayout();
    qrPrintStr.BeforePrint = [this](ReportRun &) { qrPrintStrBeforePrint(); };
    qrPrintStr.NeedData = [this](ReportRun &) { return qrPrintStrNeedData(); };
    qrPrintStr.StartPage = [this](ReportRun &) { NewPage = true; };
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
    QRLabel1 = dbDetailBandStr->add<ReportLabel>(QStringLiteral("QRLabel1"));
    QRLabel1->OnPrint = [this](ReportElement &, ReportRun &run) { DrawStructureTree(run); };
}

void TfrmPrintStructure::PrintStructureExecute()
{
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

void TfrmPrintStructure::qrPrintStrBeforePrint()
{
    ResumeIndex = RowsDone = RowsBefore = 0;
    Columns = 1;
    m_sectionOpen = false;
    if (!Document)
        return;
    Document->tlTreeList.forEachItem([](StructTreeItem *item) {
        item->itemData().StructPrinted = 0;
        item->itemData().StructPlaced = 0;
    });
}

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
    if (!m_sectionOpen && !nextSection())
        return false;
    const QMarginsF &margins = qrPrintStr.margins();
    dbDetailBandStr->Height = qrPrintStr.pageHeight() - PageHeaderBand1->Height - TitleBand1->Height
                              - PageFooterBand1->Height - margins.top() - margins.bottom();
    return true;
}

void TfrmPrintStructure::DrawStructureTree(ReportRun &run)
{
    RowsDone = RowsBefore;
    StructTreeItem *section = nextSection();
    if (!section)
        return;
    section->itemData().StructPrinted = 1;

    // The section's copy: its lines without measurements, nested blocks and the
    // children of nested lightning rods and MPEs.
    StructureTree &copy = Document->TemptlTreeList;
    copy.beginUpdate();
    copy.clear();
    CopySubtree(section, nullptr, *Document, true, false, copy);
    copy.endUpdate();
    const QList<StructTreeItem *> lines = copy.itemsInTreeOrder();
    QHash<const StructTreeItem *, int> visibleIndex;
    for (StructTreeItem *line : lines) {
        if (isShown(line))
            visibleIndex.insert(line, int(visibleIndex.size()));
    }

    QPainter &painter = *run.painter();
    painter.setFont(StructurePrintPainter::baseFont());
    const int bandX = run.toDeviceX(run.currentX());
    const int bandY = run.toDeviceY(run.currentY());
    const QRect band(bandX, bandY, run.toDeviceX(qrPrintStr.bandWidth()), run.toDeviceY(dbDetailBandStr->Height));
    const StructurePrintMetrics m = StructurePrintMetrics::of(StructurePrintPainter::textHeight(painter), band);
    StructurePrintPainter draw(painter, m);
    const int L = section->level();
    const StructurePlacement place(m, L);
    const QPoint R = place.sectionRoot();

    if (NewPage) {
        if (!m_sectionOpen)
            NewPage = false;
        // The grey path of ancestors, nearest first.
        draw.useAncestorStyle();
        for (StructTreeItem *ancestor = section->parentItem(); ancestor && ancestor->level() >= 1;
             ancestor = ancestor->parentItem()) {
            const int level = ancestor->level();
            const QPoint at = place.ancestor(level);
            draw.drawLine(at, greyPictureOf(ancestor), true, bracketed(ancestor));
            if (ancestor->parentItem() && ancestor->parentItem()->level() > 0)
                draw.drawConnector(place.ancestorParent(level - 1) + QPoint(half(m.I), m.I - 5), at, Qt::DotLine);
        }
        draw.useSectionStyle();
        draw.drawDashedRule(R.y() - 2, bandX + half(m.S), bandX + m.BW - m.S);
    }

    int context = 0;
    int linesDrawn = 0;   // new lines on this page
    int lastDrawn = -1;
    bool first = true;
    for (int index = m_sectionOpen ? ResumeIndex : 0; index < lines.size(); ++index) {
        StructTreeItem *item = lines.at(index);
        if (!visibleIndex.contains(item))
            continue;
        if (first) {
            first = false;
            if (section->parentItem() && section->parentItem()->level() >= 1) {
                const QPoint parentLine = place.ancestor(L - 1);
                const QPoint from(parentLine.x() + half(m.I) - 2, parentLine.y() + m.I - 2);
                const int y = parentLine.y() + int(RoundHalfEven(1.5 * m.I)) - 1;
                painter.drawLine(from, QPoint(from.x(), y));
                painter.drawLine(QPoint(from.x(), y), QPoint(parentLine.x() + m.N - 2, y));
            }
        }
        if (NewPage && m_sectionOpen) {
            // A continuation page: the chain from the section's item down to
            // the parent of the last line printed before the break.
            NewPage = false;
            context = item->level() - 1;
            const QPoint shift = place.contextShift();
            for (StructTreeItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
                const QPoint at = place.ancestorBelow(ancestor->level()) + shift;
                ancestor->itemData().StructPlaced = 1;
                ancestor->itemData().StructPrintX = at.x();
                ancestor->itemData().StructPrintY = at.y();
                draw.drawLine(at, ancestor->imageIndex(), false, bracketed(ancestor));
                if (ancestor->parentItem()) {
                    const QPoint from = place.ancestorParentBelow(ancestor->level() - 1) + shift
                                        + QPoint(half(m.I), m.I);
                    draw.drawConnector(from, at, Qt::DotLine);
                }
            }
        }
        if (m_sectionOpen && index == ResumeIndex) {
            ++RowsDone;   // drawn on the page before
            continue;
        }
        const int level = item->level();
        QPoint at = place.rowItem(level, visibleIndex.value(item), context, RowsBefore);
        if (at.y() >= m.B) {
            if (linesDrawn > 0) {
                // Page break: the next page resumes after the last line drawn.
                RowsBefore = RowsDone - 1;
                ResumeIndex = lastDrawn;
                m_sectionOpen = true;
                section->itemData().StructPrinted = 0;
                return;
            }
            // Every page draws at least one new line, so the printout ends
            // even when the path and context fill the page.
            at.setY(m.B);
        }
        draw.drawLine(at, item->imageIndex(), false, item->text(0));
        if (hasStatusText(item->itemData().Type) && Columns == 1)
            draw.drawText(int(RoundHalfEven(0.75 * m.BW)), at.y(), statusText(item->itemData().ItemStatus));
        if (StructTreeItem *parent = item->parentItem()) {
            QPoint from;
            if (parent->itemData().StructPlaced) {
                from = QPoint(parent->itemData().StructPrintX + half(m.I), parent->itemData().StructPrintY + m.I);
            } else {
                from = place.rowItemParent(parent->level(), visibleIndex.value(parent), context, RowsBefore)
                       + QPoint(half(m.I), m.I);
            }
            draw.drawConnector(from, at, Qt::SolidLine);
        }
        ++RowsDone;
        ++linesDrawn;
        lastDrawn = index;
    }
    ResumeIndex = RowsDone = RowsBefore = 0;
    m_sectionOpen = false;
}
