#pragma once

#include "reports/ReportHost.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportTrace.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>

#include <optional>

class CellCanvas;
class LineExtents;
class QPrinter;
class ReportImage;
class ReportLabel;
class ReportMemo;
class ReportPageNumber;
class ReportRun;
class ReportShape;
class StructureDocument;
class TfrmHeader;

// The light report: the rows of a document's results table, as the results
// grid shows them at the document's detail level, under a header block with
// operator, test site, instrument and date, followed by the comment lines,
// with a footer and page numbers on every page. The rows themselves are drawn
// by the result renderer on the report's page painter. Created once at start
// and never shown itself; only its report `qrReport` is previewed and printed.
class TfrmReport : public QObject
{
    Q_OBJECT
public:
    explicit TfrmReport(QObject *parent = nullptr);
    ~TfrmReport() override;

    // The header dialog that supplies fonts, date, comments and the header check.
    void setHeaderDialog(TfrmHeader *header) { m_header = header; }
    TfrmHeader *headerDialog() const { return m_header; }

    // File > Light Report Preview and its tool button: previews the active document.
    void mmFilePreviewClick();
    void tbnViewLightRepClick() { mmFilePreviewClick(); }
    // Prints at once on the default printer, for the document of the last
    // preview; does nothing when no document is bound (or it was closed).
    void tbnPrintClick();

    // Steps before a preview: counts the document's rows at its level and
    // binds the document. False (nothing bound) when the document has no results table.
    bool bindDocument(StructureDocument &document);
    bool hasDocument() const;
    StructureDocument *Document() const { return hasDocument() ? m_document : nullptr; }
    // The report of the bound document as a PDF file, as a printer job and
    // as page images; messages of the run are returned, not shown.
    ReportTrace printToPdf(const QString &path, int dpi = 1200);
    ReportTrace printOn(QPrinter &printer);
    QList<QImage> pageImages(int dpi = 96, ReportTrace *trace = nullptr);

    // The band being printed in printer pixels (left, top, right, bottom inclusive).
    QRect DetailBandRect() const;

    // State of a run.
    int RowNo = 0;
    int NoColWidth = 0;

    ReportLayout qrReport{QStringLiteral("qrReport")};

    ReportBand *dbPageHeaderBand = nullptr;
    ReportBand *dbTitleBand = nullptr;
    ReportBand *dbColumnHeaderBand = nullptr;
    ReportBand *dbDetailBand = nullptr;
    ReportBand *dbSummaryBand = nullptr;
    ReportBand *dbPageFooterBand = nullptr;
    ReportBand *qrlFooterChild = nullptr;

    ReportLabel *qrlPageHeader = nullptr;
    ReportLabel *qrlOperator = nullptr;
    ReportLabel *qrlOperator1 = nullptr;
    ReportLabel *qrlOperator2 = nullptr;
    ReportLabel *qrlTestSite = nullptr;
    ReportLabel *qrlTestSite1 = nullptr;
    ReportLabel *qrlTestSite2 = nullptr;
    ReportShape *qrShape1 = nullptr;
    ReportLabel *qrlInstrumentsData = nullptr;
    ReportLabel *qrlType = nullptr;
    ReportLabel *qrlType1 = nullptr;
    ReportLabel *qrlCode = nullptr;
    ReportLabel *qrlCode1 = nullptr;
    ReportLabel *qrlSerNo = nullptr;
    ReportLabel *qrlSerNo1 = nullptr;
    ReportLabel *qrlProducer = nullptr;
    ReportLabel *qrlProducer1 = nullptr;
    ReportLabel *qrlTestDate = nullptr;
    ReportLabel *qrlTestDate1 = nullptr;
    ReportLabel *qrlNo = nullptr;
    ReportLabel *qrlResult = nullptr;
    ReportLabel *qrlTest = nullptr;
    ReportLabel *qrlParameters = nullptr;
    ReportLabel *qrlPrint = nullptr;
    ReportLabel *qrlComment = nullptr;
    ReportMemo *qrmComment = nullptr;
    ReportLabel *qrlFooter = nullptr;
    ReportLabel *qrlPage = nullptr;
    ReportPageNumber *QRSysData1 = nullptr;

private:
    void createLayout();
    void setCaptions();
    void qrReportBeforePrint(ReportRun &run);
    bool qrReportNeedData(ReportRun &run);
    void qrlLabelPrint(ReportRun &run);
    void dbSummaryBandBeforePrint();
    void placeTitleBlock();
    void limitTitleWidths();
    void layoutColumnHeader();
    // The grid's row heights in units, as the run's device sets the lines.
    QList<int> printedRowHeights(ReportRun &run) const;
    // The detail band's height for a table row and its collected rows: the
    // grid's row height, 0 when the row prints no line.
    int detailHeight(int row, const QStringList &rows) const;
    // For a result's header row of `rowHeight`, what must follow it on its
    // page: the first row it heads, or that row's part before its first cut
    // when the row is cut over pages; 0 for other rows. Collects the next row.
    double headedRowKeep(ReportRun &run, int row, double rowHeight);
    // Where the detail band's row may be cut over pages, in units.
    QList<double> rowCuts(ReportRun &run);
    // The lines a table row prints on the run's device, for a band whose top is at 0.
    LineExtents rowLines(ReportRun &run, int row, const QStringList &rows, double height);
    // Draws the number and result cells of a table row into a band's rectangle (device pixels).
    void drawRow(CellCanvas &canvas, int row, const QStringList &rows, const QRect &band);
    QRect bandRect(const ReportRun &run, int left, int top, double height) const;
    static double toUnits(const ReportRun &run, int devicePixels);

    TfrmHeader *m_header = nullptr;
    StructureDocument *m_document = nullptr;
    DocumentResults m_results;
    ReportRun *m_run = nullptr;      // the run in progress (ReportQuickRep)
    std::optional<QList<int>> m_rowHeights;   // the grid's row heights of this run, once measured
    int m_printedNoColWidth = 0;     // the number column in printer pixels, once measured in a run
};
