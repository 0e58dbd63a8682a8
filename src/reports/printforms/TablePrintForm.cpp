/*
 * Prints one report table as a layout of title, column header and detail bands. The constructor
 * builds the bands and cells once under fixed names; later steps find the cells again by these
 * names. At the start of a run beforePrint picks the page, loads its rows, measures the columns
 * and places the cells. needData then fills the detail cells row by row, and drawRules paints the
 * grid from the hook label of the band being printed. Row counter, page counter and picked page
 * are shared by these steps and belong to one run.
 */
#include "reports/printforms/TablePrintForm.h"

#include "common/Rounding.h"
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"

#include <QPainter>

namespace {

struct TableNames
{
    const char *layout;
    const char *prefix;       // band names: prefix + "_Title", "_ColumnHeader", "_Detail"
    const char *hook;         // hook labels: hook + "Tit", "Col", "Det"
    const char *pageNumber;
    // Whether the title band draws its own lower rule; otherwise the upper rule of the band
    // printed below it closes it.
    bool titleBottomRule;
};

const TableNames &Names(ReportTable table)
{
    static const TableNames fuse{"FuseTable_QuickRep", "FuseTable", "qrlFusePtintPRO", "sdSysDatFusTab", true};
    static const TableNames rcd{"RCDTable_QuickRep", "RCDTable", "qrlRCDPtintPRO", "sdSysDatRCDTab", false};
    static const TableNames rod{"LigRodTable_QuickRep", "LigRodTable", "qrlLightnPtintPRO", "sdSysDatLRTab", false};
    switch (table) {
    case ReportTable::Fuse:
        return fuse;
    case ReportTable::RCD:
        return rcd;
    case ReportTable::LigtnRod:
        break;
    }
    return rod;
}

const QColor HeaderGrey(240, 240, 240);

// The font's size in points taken as units, and its height in units.
int PointUnits(const QFont &font)
{
    // pointSizeF() is not positive for a font sized in pixels, so the size is then converted at 96
    // dpi: 12 pixels give 9 points.
    return int(RoundHalfEven(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0));
}
int HeightUnits(const QFont &font)
{
    // The reverse of PointUnits: 9 points give 12 units, and 8 points give 10.67, rounded to 11.
    return int(RoundHalfEven(font.pointSizeF() > 0 ? font.pointSizeF() * 96.0 / 72.0 : font.pixelSize()));
}

QStringList HeaderLines(const QString &upper)
{
    QString text = upper;
    text.replace(QLatin1Char('$'), QLatin1Char('\r'));
    // Empty parts are kept, so two breaks in a row show as a blank line.
    return text.split(QLatin1Char('\r'));
}

}

TablePrintForm::TablePrintForm(ReportTable table, const QFont &tableFont, ProPrintContext &context)
    : m_table(table), m_font(tableFont), m_context(context), m_layout(QLatin1String(Names(table).layout))
{
    build();
}

int TablePrintForm::printFlag() const
{
    switch (m_table) {
    case ReportTable::Fuse:
        return PrintFlag::FuseTable;
    case ReportTable::RCD:
        return PrintFlag::RCDTable;
    case ReportTable::LigtnRod:
        break;
    }
    return PrintFlag::LigRodTable;
}

bool TablePrintForm::printsPageKind(int pageKind) const
{
    // A row kind of 0 means that this page kind does not hold the table.
    return ShownRowKind(pageKind, m_table) != 0;
}

int TablePrintForm::rowCountFor(const TPageData &page) const
{
    if (!m_context.Document)
        return 0;
    // The page-list entry refers to its item by ShowIndex, and the first item in tree order with
    // that index decides. An entry whose item is gone counts as having no rows.
    for (StructTreeItem *item : m_context.Document->tlTreeList.itemsInTreeOrder())
        if (item->itemData().ShowIndex == page.ItemIndex)
            return ShownRows(*std::as_const(item->itemData()).ProtocolData, page.Kind, m_table).size();
    return 0;
}

void TablePrintForm::build()
{
    const TableNames &names = Names(m_table);
    const QString prefix = QLatin1String(names.prefix);
    const QString hook = QLatin1String(names.hook);
    const ProPageHeader header =
        AddProPageHeader(m_layout, QStringLiteral("QRBand1"), QLatin1String(names.pageNumber));
    header.band->addChild(QStringLiteral("ChildBand1"), 12);

    m_title = m_layout.addBand(prefix + QStringLiteral("_Title"), BandKind::Title, 40);
    m_columnHeader = m_layout.addBand(prefix + QStringLiteral("_ColumnHeader"), BandKind::ColumnHeader, 40);
    // Two and a half font heights per row: with an 8 point font that is 2.5 * 11 = 27.5, rounded
    // to the even 28.
    m_detail = m_layout.addBand(prefix + QStringLiteral("_Detail"), BandKind::Detail,
                                double(RoundHalfEven(2.5 * HeightUnits(m_font))));
    // Each hook label comes first in its band so the rules lie under the texts.
    const QList<QPair<ReportBand *, QString>> hooks = {
        {m_title, hook + QStringLiteral("Tit")},
        {m_columnHeader, hook + QStringLiteral("Col")},
        {m_detail, hook + QStringLiteral("Det")},
    };
    for (const auto &[band, name] : hooks) {
        // The label shows no text of its own; it is there for its OnPrint call, which comes while
        // its band is printed and gives drawRules the band's position.
        auto *label = band->add<ReportLabel>(name);
        label->AutoSize = false;
        label->Width = 4;
        label->Height = 4;
        // A plain pointer copy, since a lambda cannot capture a structured binding before C++20.
        ReportBand *owner = band;
        label->OnPrint = [this, owner](ReportElement &, ReportRun &run) { drawRules(*owner, run); };
    }

    const int columns = ReportTableColumns(m_table);
    // The letter is part of the cell names, "Label_ColB0" in the title and "Label_ColA0" in the
    // column header. placeCells and drawRules build the same names, so a change here has to be
    // made there too.
    const QList<QPair<ReportBand *, QString>> headerBands = {{m_title, QStringLiteral("B")},
                                                             {m_columnHeader, QStringLiteral("A")}};
    for (const auto &[band, letter] : headerBands) {
        for (int n = 0; n < columns; ++n) {
            // Left, Width and Height are left open because they depend on the texts of a run;
            // placeCells sets them, and for these header labels it replaces Top as well.
            auto *label = band->add<ReportLabel>(QStringLiteral("Label_Col") + letter + QString::number(n));
            label->AutoSize = false;
            label->setFont(m_font);
            label->Alignment = Qt::AlignHCenter;
            label->Top = PointUnits(m_font);
            auto *memo = band->add<ReportMemo>(QStringLiteral("Memo_Col") + letter + QString::number(n));
            memo->Font = m_font;
            memo->Alignment = Qt::AlignHCenter;
            memo->WordWrap = false;
            memo->AutoStretch = false;
            memo->Top = HeightUnits(m_font);
        }
    }
    for (int n = 0; n < columns; ++n) {
        auto *label = m_detail->add<ReportLabel>(QStringLiteral("Label_Col") + QString::number(n));
        label->AutoSize = false;
        label->setFont(m_font);
        label->Alignment = n == 1 ? Qt::AlignLeft : Qt::AlignHCenter;
        label->Top = PointUnits(m_font);
        label->Height = ReportUnits::lineHeight(m_font);
    }

    // The handlers capture this, so the form must stay at its address while the layout can run.
    // ProReportPrint holds each form through a unique_ptr for that reason to hold even when its
    // vector grows.
    m_layout.BeforePrint = [this](ReportRun &run) { beforePrint(run); };
    // Counts up from the 0 set in beforePrint: 1 on the first sheet, where the column header band
    // stays off, and 2 on the next, where it prints.
    m_layout.StartPage = [this](ReportRun &) { ++m_pagesThisRun; };
    m_layout.NeedData = [this](ReportRun &) { return needData(); };
    // The title band carries the headers on the table's first sheet, this band on the others.
    m_columnHeader->BeforePrint = [this](ReportBand &, bool &print) { print = m_pagesThisRun > 1; };
}

// Gives the width list of this table inside the document itself, so writing through the pointer
// changes the document. Null when no document is set.
QVector<std::int32_t> *TablePrintForm::widthArray()
{
    if (!m_context.Document)
        return nullptr;
    TFileProtData &list = m_context.Document->ProtData;
    switch (m_table) {
    case ReportTable::Fuse:
        return &list.FuseColWidths;
    case ReportTable::RCD:
        return &list.RCDColWidths;
    case ReportTable::LigtnRod:
        break;
    }
    return &list.LigRodColWidths;
}

void TablePrintForm::beforePrint(ReportRun &run)
{
    RowNumber = 0;
    m_pagesThisRun = 0;
    m_rows.clear();
    m_rowIndexes.clear();
    // Emptied first, so that a run without a document does not go on with the item of the run
    // before.
    m_page = PickedPage();
    if (m_context.Document)
        m_page = TakeNextPage(*m_context.Document, printFlag(), [this](int kind) { return printsPageKind(kind); });

    if (m_page.item) {
        TProtocolData &report = *m_page.item->itemData().ProtocolData;
        // Clears the marks of all rows, shown or not; needData sets them again for the rows it
        // hands out.
        for (TBlock_MPE_FR_PrVal &row : report.BlockData.ProArrVals)
            row.Printed = 0;
        for (TLightnRod_PrVal &row : report.LightnRodData.ProArrVals)
            row.Printed = 0;
        // m_rowIndexes and m_rows are read at the same position in needData, so both calls take
        // the same report, page kind and table.
        m_rowIndexes = ShownRows(report, m_page.page.Kind, m_table);
        m_rows = TableRowTexts(report, m_page.page.Kind, m_table);
    }
    // Set before measuring, because the width of column 0 depends on it.
    RowTotal = m_rows.size();

    const int lineHeight = ReportUnits::lineHeight(m_font);
    const TableColumnWidths widths = MeasureTableColumns(m_table, m_font, RowTotal, m_rows);
    // Replaced on every run with a document, also when no page was picked; the widths then come
    // from the headers and a row count of 0.
    if (QVector<std::int32_t> *stored = widthArray())
        *stored = QVector<std::int32_t>(widths.widths.begin(), widths.widths.end());
    // Room for the upper text, the lower text and half a line above and below the latter. With 3
    // lines of 14 units the band is 70 high and the lower text runs from 49 to 63.
    m_title->Height = (widths.lines + 2) * lineHeight;
    m_columnHeader->Height = m_title->Height;
    int total = 0;
    // The extra unit per column is the place of its rule; placeCells steps by the same amount.
    for (int width : widths.widths)
        total += width + 1;
    // A band of 700 and a total of 601 give 49.5, rounded to 50. A table wider than the band gets
    // a negative left edge and sticks out equally on both sides.
    TableLeft = int(RoundHalfEven((m_layout.bandWidth() - total) / 2.0));
    // Needs TableLeft and the column widths from above.
    placeCells(widths, lineHeight);
    if (m_context.FillHeader)
        m_context.FillHeader(m_layout, run);
}

void TablePrintForm::placeCells(const TableColumnWidths &widths, int lineHeight)
{
    const int s = widths.lines;
    const int columns = ReportTableColumns(m_table);
    const QList<QPair<ReportBand *, QString>> headerBands = {{m_title, QStringLiteral("B")},
                                                             {m_columnHeader, QStringLiteral("A")}};
    int x = TableLeft;
    for (int c = 0; c < columns; ++c) {
        const int width = widths.widths[c];
        // The cast gives null for a missing cell or one of another type, which is then passed over
        // while x still moves on.
        if (auto *cell = dynamic_cast<ReportLabel *>(m_detail->find(QStringLiteral("Label_Col") + QString::number(c)))) {
            cell->Left = x;
            cell->Width = width;
        }
        for (const auto &[band, letter] : headerBands) {
            auto *lower = dynamic_cast<ReportLabel *>(band->find(QStringLiteral("Label_Col") + letter + QString::number(c)));
            auto *upper = dynamic_cast<ReportMemo *>(band->find(QStringLiteral("Memo_Col") + letter + QString::number(c)));
            if (!lower || !upper)
                continue;
            lower->Left = x;
            lower->Width = width;
            lower->Height = lineHeight;
            lower->Top = double(RoundHalfEven((s + 0.5) * lineHeight));
            lower->setCaption(LowerHeaderText(m_table, c));
            upper->Left = x;
            upper->Width = width;
            upper->Height = s * lineHeight;
            upper->Lines = HeaderLines(UpperHeaderText(m_table, c));
        }
        x += width + 1;
    }
}

// Hands out the next row: true with the detail cells filled, false once RowTotal rows are out,
// which leaves the cells as they were.
bool TablePrintForm::needData()
{
    if (m_rows.isEmpty() || RowNumber >= RowTotal)
        return false;
    ++RowNumber;
    const QStringList &row = m_rows[RowNumber - 1];
    const int columns = ReportTableColumns(m_table);
    for (int c = 0; c < columns; ++c) {
        auto *cell = dynamic_cast<ReportLabel *>(m_detail->find(QStringLiteral("Label_Col") + QString::number(c)));
        // Column 0 shows the running number, starting at 1. value(c) gives an empty text when the
        // row has fewer columns.
        if (cell)
            cell->setCaption(c == 0 ? QString::number(RowNumber) : row.value(c));
    }
    // The item is set here, since beforePrint fills m_rows only when a page was picked.
    TProtocolData &report = *m_page.item->itemData().ProtocolData;
    // The table may show a selection of the report's rows, so the printed position has to be
    // turned into the index in the report's own array.
    const int index = m_rowIndexes[RowNumber - 1];
    if (m_table == ReportTable::LigtnRod)
        report.LightnRodData.ProArrVals[index].Printed = 1;
    else
        report.BlockData.ProArrVals[index].Printed = 1;
    return true;
}

// Paints the grid of one band in device pixels: grey ground, vertical rules, then horizontal
// rules. It relies on the cell widths set by placeCells.
void TablePrintForm::drawRules(ReportBand &band, ReportRun &run)
{
    QPainter *painter = run.painter();
    if (!painter)
        return;
    // Device pixels per layout unit: 6.25 at 600 dpi, which gives a pen 6 pixels wide. The pen
    // never gets thinner than 1.
    const double d = run.dpiX() / 96.0;
    const int pen = std::max<int>(1, int(RoundHalfEven(d)));
    const bool header = &band != m_detail;
    const QString letter = &band == m_title ? QStringLiteral("B") : &band == m_columnHeader ? QStringLiteral("A") : QString();
    const int x0 = run.toDeviceX(run.currentX() + TableLeft);
    const int y = run.toDeviceY(run.currentY());
    // The difference of two converted positions, so the lower edge falls where that position
    // itself converts to.
    const int height = run.toDeviceY(run.currentY() + band.printHeight()) - y;
    const int columns = ReportTableColumns(m_table);

    painter->save();
    QPen line(Qt::black);
    line.setWidth(pen);
    painter->setPen(line);
    // The ground is painted before the rules, which it would otherwise cover.
    if (header) {
        int span = 0;
        for (int c = 0; c < columns; ++c)
            if (ReportElement *memo = band.find(QStringLiteral("Memo_Col") + letter + QString::number(c)))
                span += run.toDeviceX(memo->Width) + pen;
        painter->fillRect(QRect(x0, y, span, height), HeaderGrey);
    }
    painter->drawLine(x0, y, x0, y + height);
    int x = x0;
    int lastRule = x0;
    for (int c = 0; c < columns; ++c) {
        ReportElement *cell = band.find(QStringLiteral("Label_Col") + letter + QString::number(c));
        if (!cell)
            break;
        x += run.toDeviceX(cell->Width) + pen;
        // The rule stands two units before the start of the next column. At 600 dpi a cell 250
        // pixels wide moves x by 256, and the rule is drawn 12 pixels before that, as 12.5 rounds
        // to the even 12. The last one is also where the horizontal rules end.
        lastRule = x - int(RoundHalfEven(2 * d));
        painter->drawLine(lastRule, y, lastRule, y + height);
    }
    painter->drawLine(x0, y, lastRule, y);
    if (header) {
        const ReportElement *memo = band.find(QStringLiteral("Memo_Col") + letter + QStringLiteral("0"));
        // The rule between upper and lower header text, at the memo's height below the band's top.
        const int below = y + run.toDeviceY(memo ? memo->Height : 0);
        painter->drawLine(x0, below, lastRule, below);
    }
    if (&band != m_title || Names(m_table).titleBottomRule)
        painter->drawLine(x0, y + height, lastRule, y + height);
    painter->restore();
}
