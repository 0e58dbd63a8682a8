#pragma once

#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportTrace.h"

#include <QImage>
#include <QList>
#include <QObject>

class ReportLabel;
class ReportRun;

class StructTreeItem;
class StructureDocument;

// The structure printout: the installation structure of a document as indented
// trees with icons, names, connectors and the status of the items that carry
// measurements. Every block, lightning rod, MPE, inverter and distribution board
// shown in the document's tree starts a section on a new page, headed by its
// ancestors in grey; a section longer than a page continues on the next one
// under its ancestors and the open branches above the next line. However deep
// the tree, lines stay on the page: indentation stops where a name would get
// less than a third of the width, and an ancestor path or open-branch chain
// taller than a quarter of the page keeps its first and last lines around an
// ellipsis line. Created once at start and never shown itself; its report
// `qrPrintStr` is previewed.
class TfrmPrintStructure : public QObject
{
    Q_OBJECT
public:
    explicit TfrmPrintStructure(QObject *parent = nullptr);
    ~TfrmPrintStructure() override;

    // File > Structure Print Preview and its tool button: previews the active document.
    void PrintStructureExecute();

    // The printout of `document` as a PDF file or as page images (tests, bench).
    ReportTrace printToPdf(StructureDocument &document, const QString &path, int dpi = 1200);
    QList<QImage> pageImages(StructureDocument &document, int dpi = 96);

    StructureDocument *Document = nullptr;
    // State of a run.
    int ResumeIndex = 0;    // the section copy's last line drawn before a page break
    int Columns = 1;

    ReportLayout qrPrintStr{QStringLiteral("qrPrintStr")};
    ReportBand *PageHeaderBand1 = nullptr;
    ReportBand *TitleBand1 = nullptr;
    ReportBand *PageFooterBand1 = nullptr;
    ReportBand *dbDetailBandStr = nullptr;
    ReportLabel *QRLabel1 = nullptr;

private:
    void createLayout();
    void qrPrintStrBeforePrint();
    bool qrPrintStrNeedData();
    StructTreeItem *nextSection() const;
    void DrawStructureTree(ReportRun &run);

    // A section is open across a page break (its item's StructPrinted is cleared
    // meanwhile, so the next page takes it up again).
    bool m_sectionOpen = false;
};
