/*
 * Feeds the bound document's result rows to qrReport and draws them with the result cell renderer.
 * A run starts in qrReportBeforePrint, which resets the run state and places the headings. For
 * each detail, qrReportNeedData steps RowNo, collects the row and sets the band height; rowCuts
 * and qrlLabelPrint then work on that same row through RowNo and the document's RowLines.
 * Measuring and printing share drawRow, so page cuts match the printed lines. Printing, PDF and
 * image output give nothing until bindDocument has succeeded.
 */
#include "reports/Report.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "document/StructureDocument.h"
#include "reports/Header.h"
#include "reports/engine/ReportComposite.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportPageNumber.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportShape.h"
#include "reports/engine/ReportUnits.h"
#include "results/render/CellCanvas.h"
#include "results/render/LineExtents.h"
#include "results/render/ResultCellRenderer.h"
#include "results/table/GridLayout.h"
#include "results/table/ResultsTable.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

#include <climits>
#include <cmath>

namespace {

double rounded(double value)
{
    return double(RoundHalfEven(value));
}

// The results grid's font after its attributes are reset: the face and size
// of a run with no attributes (Courier New 10).
QFont gridFont()
{
    return CellCanvas::fontOf(TResultText());
}

}

// Font substitutes go in before createLayout builds its fonts, and createLayout must run before
// BreakOffsets is set because it creates dbDetailBand. Clearing m_run after a run makes
// DetailBandRect return an empty rectangle instead of following a stale pointer.
TfrmReport::TfrmReport(QObject *parent) : QObject(parent)
{
    ReportUnits::installFontSubstitutes();
    createLayout();
    qrReport.BeforePrint = [this](ReportRun &run) { qrReportBeforePrint(run); };
    qrReport.NeedData = [this](ReportRun &run) { return qrReportNeedData(run); };
    dbDetailBand->BreakOffsets = [this](ReportBand &, ReportRun &run) { return rowCuts(run); };
    qrReport.AfterPrint = [this](ReportRun &) { m_run = nullptr; };
}

TfrmReport::~TfrmReport() = default;

bool TfrmReport::hasDocument() const
{
    return m_document && m_results.table;
}

// Document and results are stored together, and only once a table is found. The row count taken
// here and the later collecting of rows both use the same level.
bool TfrmReport::bindDocument(StructureDocument &document)
{
    const DocumentResults results = ReportHostInstance().resultsOf(document);
    if (!results.table)
        return false;
    results.table->CountTableRows(results.level);
    m_document = &document;
    m_results = results;
    return true;
}

// The binding outlives the preview, which is what lets tbnPrintClick print the same document
// later.
void TfrmReport::mmFilePreviewClick()
{
    StructureDocument *document = ReportHostInstance().activeDocument();
    if (!document || !bindDocument(*document))
        return;
    const ReportComposite report(qrReport);
    ReportPreviewDialog preview(report, LangText("RepPrintPrevHint_30"));
    preview.run();
}

void TfrmReport::tbnPrintClick()
{
    if (!hasDocument())
        return;
    QPrinter printer(QPrinter::HighResolution);
    ReportOutput::showMessages(printOn(printer));
}

ReportTrace TfrmReport::printToPdf(const QString &path, int dpi)
{
    if (!hasDocument())
        return ReportTrace();
    return ReportOutput::toPdf(ReportComposite(qrReport), path, dpi);
}

// QPrinter takes a document name only while it is idle, so the name is set before output starts.
ReportTrace TfrmReport::printOn(QPrinter &printer)
{
    if (!hasDocument())
        return ReportTrace();
    printer.setDocName(LangText("qrlPageHeader_50"));
    return ReportOutput::toPrinter(ReportComposite(qrReport), printer);
}

QList<QImage> TfrmReport::pageImages(int dpi, ReportTrace *trace)
{
    if (!hasDocument())
        return {};
    return ReportOutput::toImages(ReportComposite(qrReport), dpi, trace);
}

// RowNo counts from 1 and is raised before use, hence the 0. The number column width and the row
// heights are forgotten here because they belong to one device: a 96-dpi image and a 1200-dpi PDF
// need their own.
void TfrmReport::qrReportBeforePrint(ReportRun &run)
{
    RowNo = 0;
    m_run = &run;
    m_printedNoColWidth = 0;
    if (m_header) {
        qrlOperator1->setFont(m_header->edtOperator1->font());
        qrlOperator2->setFont(m_header->edtOperator2->font());
        qrlTestSite1->setFont(m_header->edtTestSite1->font());
        qrlTestSite2->setFont(m_header->edtTestSite2->font());
    }
    layoutColumnHeader();
    placeTitleBlock();
    m_rowHeights.reset();   // measured on the run's device with its first row
    if (m_header)
        m_header->FillReportHeader(QStringLiteral("Light"), m_document, nullptr, &run);
    else
        dbSummaryBand->Enabled = true;
}

void TfrmReport::layoutColumnHeader()
{
    const QFont grid = gridFont();
    const double w = ReportUnits::textWidth(grid, QStringLiteral("H"));
    const double h = ReportUnits::lineHeight(grid);
    const int numbered = m_results.table ? m_results.table->NumberedItems : 0;
    // Fits the caption or the digits of NumberedItems, whichever is wider, plus two characters.
    // With w = 8, a caption 16 wide and 1234 items: max(16 + 16, 16 + 32) = 48, and the result
    // heading goes to 48 + 4 * 8 = 80.
    NoColWidth = int(std::max(ReportUnits::textWidth(grid, LangText("No_3")) + 2 * w,
                              2 * w + ReportUnits::textWidth(grid, QString::number(numbered))));
    dbColumnHeaderBand->Height = rounded(1.33 * h);
    for (ReportLabel *label : {qrlNo, qrlResult}) {
        label->Enabled = true;
        QFont font = label->Font;
        font.setPointSize(grid.pointSize());
        label->setFont(font);
        label->Top = rounded(h / 6);
    }
    qrlNo->setCaption(LangText("No_3"));
    qrlNo->Left = 0;
    qrlNo->Width = NoColWidth;
    qrlResult->setCaption(LangText("Results_10"));
    qrlResult->Left = rounded(NoColWidth + 4 * w);
}

// Order matters: several fields are placed from a Left set just above them, and limitTitleWidths
// reads the final positions. In a band 700 wide with qrlInstrumentsData at 8, qrlTestSite lands at
// 350 + 4 = 354 and its two lines at 339.
void TfrmReport::placeTitleBlock()
{
    const double bw = qrReport.bandWidth();
    qrlPageHeader->Left = rounded((bw - ReportUnits::textWidth(qrlPageHeader->Font, qrlPageHeader->Caption())) / 2);
    qrShape1->Width = rounded(bw - 2 * qrShape1->Left);
    qrlTestSite->Left = rounded(bw / 2 + qrlInstrumentsData->Left / 2);
    qrlTestSite1->Left = qrlTestSite->Left - 15;
    qrlTestSite2->Left = qrlTestSite->Left - 15;
    qrlTestDate->Left = rounded(0.75 * bw);
    qrlTestDate1->Left = qrlTestDate->Left;
    qrlSerNo->Left = rounded(0.45 * bw);
    qrlProducer->Left = qrlSerNo->Left;
    qrlSerNo1->Left = rounded(2.5 * qrlType->Width + qrlSerNo->Left);
    qrlProducer1->Left = qrlSerNo1->Left;
    qrlType1->Left = rounded(1.8 * qrlType->Width + qrlType->Left);
    qrlCode1->Left = qrlType1->Left;
    qrlPage->Left = rounded(bw / 2 - qrlPage->Width);
    QRSysData1->Left = rounded(1.5 * qrlPage->Width + qrlPage->Left);
    limitTitleWidths();
}

void TfrmReport::limitTitleWidths()
{
    // Each text of the title block ends before the field to its right on the
    // same line, or before the band's right edge.
    const struct
    {
        ReportLabel *text;
        ReportLabel *next;
    } lines[] = {
        {qrlOperator, qrlTestSite},   {qrlOperator1, qrlTestSite1}, {qrlOperator2, qrlTestSite2},
        {qrlTestSite, nullptr},       {qrlTestSite1, nullptr},      {qrlTestSite2, nullptr},
        {qrlInstrumentsData, nullptr}, {qrlType, qrlType1},         {qrlType1, qrlSerNo},
        {qrlSerNo, qrlSerNo1},        {qrlSerNo1, qrlTestDate},     {qrlTestDate, nullptr},
        {qrlCode, qrlCode1},          {qrlCode1, qrlProducer},      {qrlProducer, qrlProducer1},
        {qrlProducer1, qrlTestDate1}, {qrlTestDate1, nullptr},
    };
    constexpr double Gap = 8;
    const double bw = qrReport.bandWidth();
    for (const auto &line : lines) {
        const double end = line.next ? line.next->Left : bw;
        // In a 700-wide band, qrlOperator1 at 8 may reach 339 - 8 - 8 = 323 wide before
        // qrlTestSite1. The lower bound of 1 keeps the limit positive where two fields nearly
        // touch or overlap.
        line.text->setMaxWidth(std::max(1.0, end - Gap - line.text->Left));
    }
}

QList<int> TfrmReport::printedRowHeights(ReportRun &run) const
{
    if (!m_results.table)
        return {};
    // The grid measured on the device the run draws on: a printer's fonts set
    // each line a little taller than the 96-dpi layout does, by more the more
    // lines a row has, so a row measured in layout units would let its last
    // lines reach into the next row or the footer.
    const GridLayout grid = ComputeGridLayout(*m_results.table, m_results.level, run.toDeviceX(qrReport.bandWidth()),
                                              run.painter()->device());
    QList<int> heights;
    heights.reserve(grid.rowHeights.size());
    // Rounded up so that a row does not get less than its lines take: at 600 dpi and 96 units an
    // inch, 201 pixels are 32.16 units and become 33.
    for (int devicePixels : grid.rowHeights)
        heights.append(int(std::ceil(toUnits(run, devicePixels))));
    return heights;
}

// Returning false ends the details. With three rows, the first three calls yield rows 1 to 3 and
// the fourth stops at RowNo 3. The first call passes even for an empty table, so a RowNo of 1 does
// not prove that a row exists.
bool TfrmReport::qrReportNeedData(ReportRun &run)
{
    const int rowCount = m_results.table ? m_results.table->TableRowCount : 0;
    if (RowNo > 0 && RowNo >= rowCount)
        return false;
    ++RowNo;
    if (!m_rowHeights)
        m_rowHeights = printedRowHeights(run);
    QStringList rows;
    if (m_results.table)
        rows = m_results.table->CollectTableRow(RowNo, m_results.level);
    dbDetailBand->Height = detailHeight(RowNo, rows);
    dbDetailBand->KeepWithNextHeight = headedRowKeep(run, RowNo, dbDetailBand->Height);
    // Looking ahead collected the next row: the document draws this one.
    if (m_document)
        m_document->RowLines = rows;
    return true;
}

// Rows count from 1 and the measured list from 0. A row beyond the list, or heights not yet
// measured, also gives 0, and qrlLabelPrint then skips the row.
int TfrmReport::detailHeight(int row, const QStringList &rows) const
{
    const bool prints = !rows.isEmpty() && ResultsTable::CountRowLines(rows, m_results.level) > 0;
    return prints && m_rowHeights && row <= m_rowHeights->size() ? m_rowHeights->at(row - 1) : 0;
}

double TfrmReport::headedRowKeep(ReportRun &run, int row, double rowHeight)
{
    // A result's header row prints on one page with the first row of that
    // result, or with its first part when that row is cut over pages: so is
    // a row that a page holds only without its header row.
    const ResultsTable *table = m_results.table;
    const int next = row + 1;
    if (!table || rowHeight <= 0 || !table->IsHeaderRow(row) || next > table->TableRowCount || table->IsHeaderRow(next))
        return 0;
    const QStringList rows = table->CollectTableRow(next, m_results.level);
    const int height = detailHeight(next, rows);
    if (!run.cutsOverPages(height, rowHeight))
        return height;
    const QList<int> cuts = rowLines(run, next, rows, height).cuts();
    return cuts.isEmpty() ? height : toUnits(run, cuts.first());
}

// Reads RowNo, RowLines and the band height as qrReportNeedData left them, so the cuts hold only
// for the current row. They are unrounded and count from the row's top.
QList<double> TfrmReport::rowCuts(ReportRun &run)
{
    if (!m_document || !m_results.table)
        return {};
    const LineExtents lines = rowLines(run, RowNo, m_document->RowLines, dbDetailBand->Height);
    QList<double> cuts;
    for (int cut : lines.cuts())
        cuts << toUnits(run, cut);
    return cuts;
}

// Runs drawRow on a canvas with no painter, only the run's device for its metrics, and collects
// the line extents. Going through the printing code keeps the measured lines equal to the printed
// ones.
LineExtents TfrmReport::rowLines(ReportRun &run, int row, const QStringList &rows, double height)
{
    CellCanvas canvas(nullptr, run.painter()->device());
    LineExtents lines;
    canvas.collectLines(&lines);
    drawRow(canvas, row, rows, bandRect(run, 0, 0, height));
    return lines;
}

double TfrmReport::toUnits(const ReportRun &run, int devicePixels)
{
    return devicePixels * double(ReportUnits::UnitsPerInch) / run.dpiY();
}

// Both corners belong to the band, hence the - 1: 700 pixels from left 100 end at 799.
QRect TfrmReport::bandRect(const ReportRun &run, int left, int top, double height) const
{
    const int right = left + run.toDeviceX(qrReport.bandWidth()) - 1;
    const int bottom = top + run.toDeviceY(height) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect TfrmReport::DetailBandRect() const
{
    if (!m_run)
        return QRect();
    // Of a row cut over pages, where its top would be on this page.
    const ReportRun::BandPart &part = m_run->currentPart();
    // A part that starts 300 down the row and prints at 40 puts the row's top at 40 - 300 = -260,
    // so the line at 300 lands on 40. Converting each term by itself rounds as the line window in
    // qrlLabelPrint does.
    return bandRect(*m_run, m_run->toDeviceX(m_run->currentX()),
                    m_run->toDeviceY(part.y) - m_run->toDeviceY(part.top), dbDetailBand->Height);
}

void TfrmReport::qrlLabelPrint(ReportRun &run)
{
    if (!m_document || !m_results.table || dbDetailBand->Height <= 0)
        return;
    QPainter *painter = run.painter();
    CellCanvas canvas(painter, painter->device());
    // A row cut over pages draws on each page the lines of the part it shows.
    const ReportRun::BandPart &part = run.currentPart();
    const int partTop = run.toDeviceY(part.y);
    // A side where the row is not cut stays open, so an uncut row has no limits. A middle part
    // from 300 to 520 printed at 40 gets the window 40 to 260, converted to pixels.
    canvas.setLineWindow(part.top > 0 ? partTop : INT_MIN,
                         part.bottom < dbDetailBand->Height
                             ? partTop + run.toDeviceY(part.bottom) - run.toDeviceY(part.top)
                             : INT_MAX);
    drawRow(canvas, RowNo, m_document->RowLines, DetailBandRect());
}

void TfrmReport::drawRow(CellCanvas &canvas, int row, const QStringList &rows, const QRect &band)
{
    canvas.setFont(TResultText());
    // The same font and device for every row of a run: measured on its first row.
    if (m_printedNoColWidth == 0) {
        const int w = canvas.charWidth();
        m_printedNoColWidth = std::max(canvas.textWidth(LangText("No_3")) + 2 * w,
                                       2 * w + canvas.textWidth(QString::number(m_results.table->NumberedItems)));
    }
    // From here NoColWidth is in device pixels, while layoutColumnHeader set it in layout units;
    // the column heading has taken its width by then.
    NoColWidth = m_printedNoColWidth;
    const int height = band.bottom() - band.top();

    CellRenderRequest request;
    request.target = CellTarget::Printer;
    request.row = row;
    request.level = m_results.level;
    request.cellHeight = height;
    request.tableRowCount = m_results.table->TableRowCount;
    request.rowLines = rows;

    request.column = 0;
    request.rect = QRect(band.left(), band.top(), NoColWidth - 1, height);
    DrawResultCell(request, canvas);

    request.column = 1;
    // With left 0, NoColWidth 48 and right 699, the number cell covers pixels 0 to 46 and the
    // result cell 47 to 698.
    const int resultLeft = band.left() + NoColWidth - 1;
    request.rect = QRect(resultLeft, band.top(), band.right() - resultLeft, height);
    DrawResultCell(request, canvas);
}

// Without a header dialog the memo keeps the lines it has.
void TfrmReport::dbSummaryBandBeforePrint()
{
    if (m_header)
        qrmComment->Lines = m_header->commentLines();
}
