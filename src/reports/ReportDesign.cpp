// The design of the light report: its bands and their elements at their
// design positions. Positions that depend on the band width and on the
// texts are set at the start of every run (Report.cpp).
#include "reports/Report.h"

#include "common/LangText.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportPageNumber.h"
#include "reports/engine/ReportShape.h"
#include "reports/engine/ReportUnits.h"

namespace {

const QColor LightGrey(192, 192, 192);
const QString SansSerif = QStringLiteral("MS Sans Serif");

ReportLabel *label(ReportBand *band, const char *name, double left, double top, const QFont &font)
{
    auto *label = band->add<ReportLabel>(QLatin1String(name));
    label->Left = left;
    label->Top = top;
    label->setFont(font);
    return label;
}

}

// Runs once, from the constructor, and stores the pointers that later runs work with. Page and
// margins come first because bandWidth is read right after them and positions derive from it. The
// callbacks capture this, which holds because qrReport is a member of the same object.
void TfrmReport::createLayout()
{
    using ReportUnits::font;
    qrReport.setPage(QPageSize::A4, QPageLayout::Portrait);
    qrReport.setMarginsMillimetres(10, 10, 10, 10);
    qrReport.Frame = true;
    qrReport.PrintFirstPageHeader = true;
    qrReport.PrintLastPageFooter = true;
    const int width = qrReport.bandWidth();

    dbPageHeaderBand = qrReport.addBand(QStringLiteral("dbPageHeaderBand"), BandKind::PageHeader, 30);
    dbPageHeaderBand->Color = LightGrey;
    dbPageHeaderBand->LineBottom = true;
    qrlPageHeader = label(dbPageHeaderBand, "qrlPageHeader", 8, 6, font(SansSerif, 12, true, true));

    dbTitleBand = qrReport.addBand(QStringLiteral("dbTitleBand"), BandKind::Title, 136);
    const QFont captionFont = font(SansSerif, 10, true, true, true);
    const QFont blockFont = font(SansSerif, 8, true, true, true);
    const QFont instrumentFont = font(SansSerif, 8, false, true, true);
    const QFont valueFont = font(SansSerif, 10);
    qrlOperator = label(dbTitleBand, "qrlOperator", 8, 6, captionFont);
    qrlOperator1 = label(dbTitleBand, "qrlOperator1", 8, 24, font(SansSerif, 12, true));
    qrlOperator2 = label(dbTitleBand, "qrlOperator2", 8, 46, font(SansSerif, 10, true));
    // A Left taken from the width is a starting place that placeTitleBlock replaces at the start
    // of a run; the Top values are not touched there.
    qrlTestSite = label(dbTitleBand, "qrlTestSite", width / 2.0, 6, captionFont);
    qrlTestSite1 = label(dbTitleBand, "qrlTestSite1", width / 2.0, 24, font(SansSerif, 12, true));
    qrlTestSite2 = label(dbTitleBand, "qrlTestSite2", width / 2.0, 46, font(SansSerif, 10, true));
    qrShape1 = dbTitleBand->add<ReportShape>(QStringLiteral("qrShape1"));
    qrShape1->Left = 8;
    qrShape1->Top = 70;
    qrShape1->Height = 2;
    qrShape1->Width = width - 16;
    qrlInstrumentsData = label(dbTitleBand, "qrlInstrumentsData", 8, 80, blockFont);
    qrlType = label(dbTitleBand, "qrlType", 8, 98, instrumentFont);
    // Values in the 10-point font sit 2 above their 8-point captions: 96 beside 98, and 114 beside
    // 116. The Left of 60 gives way in placeTitleBlock to one derived from the width of qrlType.
    qrlType1 = label(dbTitleBand, "qrlType1", 60, 96, valueFont);
    qrlCode = label(dbTitleBand, "qrlCode", 8, 116, instrumentFont);
    qrlCode1 = label(dbTitleBand, "qrlCode1", 60, 114, valueFont);
    qrlSerNo = label(dbTitleBand, "qrlSerNo", 0.45 * width, 98, instrumentFont);
    qrlSerNo1 = label(dbTitleBand, "qrlSerNo1", 0.55 * width, 96, valueFont);
    qrlProducer = label(dbTitleBand, "qrlProducer", 0.45 * width, 116, instrumentFont);
    qrlProducer1 = label(dbTitleBand, "qrlProducer1", 0.55 * width, 114, valueFont);
    qrlTestDate = label(dbTitleBand, "qrlTestDate", 0.75 * width, 98, blockFont);
    qrlTestDate1 = label(dbTitleBand, "qrlTestDate1", 0.75 * width, 114, valueFont);

    dbColumnHeaderBand = qrReport.addBand(QStringLiteral("dbColumnHeaderBand"), BandKind::ColumnHeader, 20);
    dbColumnHeaderBand->Color = LightGrey;
    dbColumnHeaderBand->LineTop = true;
    dbColumnHeaderBand->LineBottom = true;
    qrlNo = label(dbColumnHeaderBand, "qrlNo", 0, 3, font(SansSerif, 10, true));
    // With automatic sizing off, the label keeps the Width that layoutColumnHeader gives it, so
    // the caption is centred over the number column.
    qrlNo->AutoSize = false;
    qrlNo->Alignment = Qt::AlignHCenter;
    qrlResult = label(dbColumnHeaderBand, "qrlResult", 40, 3, font(SansSerif, 10, true));
    qrlTest = label(dbColumnHeaderBand, "qrlTest", 200, 3, font(SansSerif, 10, true));
    // This heading and qrlParameters stay off: layoutColumnHeader turns on just qrlNo and
    // qrlResult, as a row is drawn in two cells.
    qrlTest->Enabled = false;
    qrlParameters = label(dbColumnHeaderBand, "qrlParameters", 400, 3, font(SansSerif, 10, true));
    qrlParameters->Enabled = false;

    // Starts at 0; qrReportNeedData sets the height row by row.
    dbDetailBand = qrReport.addBand(QStringLiteral("dbDetailBand"), BandKind::Detail, 0);
    // Has no size of its own and serves as the hook that calls qrlLabelPrint while the detail band
    // prints. The row is drawn into the rectangle from DetailBandRect, so moving or resizing this
    // label does not move the rows.
    qrlPrint = label(dbDetailBand, "qrlPrint", 0, 0, font(QStringLiteral("Courier New"), 10));
    qrlPrint->AutoSize = false;
    qrlPrint->Width = 0;
    qrlPrint->Height = 0;
    qrlPrint->OnPrint = [this](ReportElement &, ReportRun &run) { qrlLabelPrint(run); };

    dbSummaryBand = qrReport.addBand(QStringLiteral("dbSummaryBand"), BandKind::Summary, 48);
    dbSummaryBand->LineTop = true;
    dbSummaryBand->LineBottom = true;
    qrlComment = label(dbSummaryBand, "qrlComment", 0, 6, font(QStringLiteral("Arial"), 10));
    qrmComment = dbSummaryBand->add<ReportMemo>(QStringLiteral("qrmComment"));
    qrmComment->Font = font(SansSerif, 9);
    qrmComment->Left = 8;
    qrmComment->Top = 26;
    qrmComment->Width = width - 16;
    // A starting height: the number of comment lines varies, so the memo wraps and stretches.
    qrmComment->Height = 16;
    qrmComment->WordWrap = true;
    qrmComment->AutoStretch = true;
    // The comment lines are fetched as the band is about to print, and the heading is centred with
    // the width it has then: a band of 700 and a heading of 100 give (700 - 100) / 2 = 300.
    dbSummaryBand->BeforePrint = [this](ReportBand &, bool &) {
        dbSummaryBandBeforePrint();
        qrlComment->Left = (qrReport.bandWidth() - qrlComment->Width) / 2;
    };

    dbPageFooterBand = qrReport.addBand(QStringLiteral("dbPageFooterBand"), BandKind::PageFooter, 24);
    dbPageFooterBand->Color = LightGrey;
    dbPageFooterBand->LineTop = true;
    qrlFooter = label(dbPageFooterBand, "qrlFooter", 0, 5, font(SansSerif, 10));
    // Centred at print time because setCaptions gives the footer no text, so its final width is
    // not known while the layout is built.
    dbPageFooterBand->BeforePrint = [this](ReportBand &, bool &) {
        qrlFooter->Left = (qrReport.bandWidth() - qrlFooter->Width) / 2;
    };
    qrlFooterChild = dbPageFooterBand->addChild(QStringLiteral("qrlFooterChild"), 24);
    qrlFooterChild->Color = LightGrey;
    qrlFooterChild->LineTop = true;
    qrlFooterChild->LineBottom = true;
    // placeTitleBlock replaces this Left and places QRSysData1 from it, which is why the page
    // number gets no Left here.
    qrlPage = label(qrlFooterChild, "qrlPage", width / 2.0, 4, font(QStringLiteral("Arial"), 10));
    qrlPage->Alignment = Qt::AlignRight;
    QRSysData1 = qrlFooterChild->add<ReportPageNumber>(QStringLiteral("QRSysData1"));
    QRSysData1->Top = 4;
    QRSysData1->setFont(font(QStringLiteral("Arial"), 10));

    // Comes last because it writes to labels created above.
    setCaptions();
}

// Sets the fixed texts once, at construction, so a later change in what LangText returns does not
// reach them; the number and result headings are set anew by layoutColumnHeader for a run. The
// value fields and the footer get no text here.
void TfrmReport::setCaptions()
{
    qrlPageHeader->setCaption(LangText("qrlPageHeader_50"));
    qrlOperator->setCaption(LangText("qrlOperator_30"));
    qrlTestSite->setCaption(LangText("qrlTestSite_30"));
    qrlInstrumentsData->setCaption(LangText("qrlInstrumentsData_30"));
    qrlTestDate->setCaption(LangText("qrlTestDate_30"));
    qrlType->setCaption(LangText("qrlType_8"));
    qrlCode->setCaption(LangText("qrlModel_8"));
    qrlSerNo->setCaption(LangText("qrlSerNo_12"));
    qrlProducer->setCaption(LangText("qrlProducer_12"));
    qrlComment->setCaption(LangText("qrlComment_30"));
    qrlPage->setCaption(LangText("qrlPage_12"));
}
