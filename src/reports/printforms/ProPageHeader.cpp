/*
 * Builds the page header shared by the print forms at fixed positions on the left and at positions
 * counted from the band's right edge on the right. The page size and margins are set first,
 * because the band width follows from them. The name and address lines start empty and are not
 * part of the returned struct; they are reached later by their element names, so those names must
 * stay as they are.
 */
#include "reports/printforms/ProPageHeader.h"

#include "common/LangText.h"
#include "reports/engine/ReportImage.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPageNumber.h"

#include <QList>

namespace {

constexpr double HeaderHeight = 100;
// Room kept between a header text and the field to its right.
constexpr double FieldGap = 8;

// One flag switches bold, italic and underline together: captions have all three, plain lines
// none.
QFont HeaderFont(const QString &family, int points, bool caption)
{
    QFont font(family);
    font.setPointSize(points);
    font.setBold(caption);
    font.setItalic(caption);
    font.setUnderline(caption);
    return font;
}

ReportLabel *AddLabel(ReportBand *band, const QString &name, double left, double top, const QFont &font,
                      const QString &caption = QString())
{
    auto *label = band->add<ReportLabel>(name);
    label->Left = left;
    label->Top = top;
    label->setFont(font);
    label->setCaption(caption);
    return label;
}

}

ProPageHeader AddProPageHeader(ReportLayout &layout, const QString &bandName, const QString &pageNumberName)
{
    layout.setPage(QPageSize::A4, QPageLayout::Landscape);
    layout.setMarginsMillimetres(10, 10, 10, 10);
    layout.Frame = true;
    layout.PrintFirstPageHeader = true;

    ProPageHeader header;
    header.band = layout.addBand(bandName, BandKind::PageHeader, HeaderHeight);
    header.band->Color = QColor(240, 240, 240);
    header.band->LineBottom = true;
    ReportBand *band = header.band;
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QFont caption = HeaderFont(sansSerif, 10, true);
    header.qrlOperator = AddLabel(band, QStringLiteral("qrlOperator"), 8, 4, caption, LangText("qrlOperator_30"));
    const QList<ReportLabel *> operatorLines = {
        AddLabel(band, QStringLiteral("qrlOperator1"), 8, 24, HeaderFont(sansSerif, 12, false)),
        AddLabel(band, QStringLiteral("qrlOperator2"), 8, 48, HeaderFont(sansSerif, 11, false)),
        AddLabel(band, QStringLiteral("qrlOperator3"), 8, 70, HeaderFont(sansSerif, 11, false)),
    };
    header.qrlTestSite = AddLabel(band, QStringLiteral("qrlTestSite"), 380, 4, caption, LangText("qrlTestSite_30"));
    const QList<ReportLabel *> testSiteLines = {
        AddLabel(band, QStringLiteral("qrlTestSite1"), 380, 24, HeaderFont(sansSerif, 12, false)),
        AddLabel(band, QStringLiteral("qrlTestSite2"), 380, 48, HeaderFont(sansSerif, 11, false)),
        AddLabel(band, QStringLiteral("qrlTestSite3"), 380, 70, HeaderFont(sansSerif, 11, false)),
    };

    // Read after the page and margins are set; the page label, page number and logo are all placed
    // from it.
    const double width = layout.bandWidth();
    const QFont pageFont = HeaderFont(QStringLiteral("Arial"), 10, false);
    header.qrlPage = AddLabel(band, QStringLiteral("qrlPage"), width - 120, 2, pageFont, LangText("qrlPage_12"));
    // With a fixed width and right alignment the text ends at width - 40, 4 units before the page
    // number, however long the translated word is.
    header.qrlPage->AutoSize = false;
    header.qrlPage->Width = 80;
    header.qrlPage->Alignment = Qt::AlignRight;
    header.pageNumber = band->add<ReportPageNumber>(pageNumberName);
    header.pageNumber->setFont(pageFont);
    header.pageNumber->Left = width - 36;
    header.pageNumber->Top = 2;

    header.imQRLogo = band->add<ReportImage>(QStringLiteral("imQRLogo"));
    // The logo ends 10 units before the right edge, and at 20 + 76 = 96 it stays inside the
    // header's height of 100.
    header.imQRLogo->Left = width - 200;
    header.imQRLogo->Top = 20;
    header.imQRLogo->Width = 190;
    header.imQRLogo->Height = 76;

    // Every text ends before the field to its right: a longer one is shrunk,
    // then cut (operator lines before the test-site block, test-site lines
    // before the logo, the captions before the next caption or the page number).
    const auto endBefore = [](ReportLabel *label, double next) { label->setMaxWidth(next - FieldGap - label->Left); };
    // Must come after all left edges are set, as the limits are taken from them. An operator line
    // from 8 to the test-site block at 380 may be 380 - 8 - 8 = 364 wide.
    endBefore(header.qrlOperator, header.qrlTestSite->Left);
    endBefore(header.qrlTestSite, header.qrlPage->Left);
    for (ReportLabel *line : operatorLines)
        endBefore(line, header.qrlTestSite->Left);
    for (ReportLabel *line : testSiteLines)
        endBefore(line, header.imQRLogo->Left);
    return header;
}
