#pragma once

#include "reports/engine/ReportLayout.h"
#include "reports/printforms/PrintPagePick.h"
#include "reports/printforms/ProPageHeader.h"
#include "reports/printforms/TableColumnWidths.h"
#include "reports/protocols/ReportTables.h"

#include <QFont>
#include <QList>
#include <QStringList>

class ReportLabel;
class ReportMemo;

// The print form of one PRO report table (fuse, RCD or lightning rod). Each
// run takes the next page-list entry waiting for this table, sizes the
// columns to their texts, centres the table and prints its rows under the
// column headers, repeating the headers on every further sheet. The grid
// rules are drawn as each band prints.
class TablePrintForm
{
public:
    TablePrintForm(ReportTable table, const QFont &tableFont, ProPrintContext &context);

    ReportLayout &layout() { return m_layout; }
    ReportTable table() const { return m_table; }
    // The print flag of this form and whether a page kind holds this table.
    int printFlag() const;
    bool printsPageKind(int pageKind) const;
    // The rows the table prints for a page-list entry (none when its item is missing).
    int rowCountFor(const TPageData &page) const;

    int RowNumber = 0;
    int RowTotal = 0;
    int TableLeft = 0;

private:
    void build();
    void beforePrint(ReportRun &run);
    bool needData();
    void placeCells(const TableColumnWidths &widths, int lineHeight);
    void drawRules(ReportBand &band, ReportRun &run);
    QVector<std::int32_t> *widthArray();

    ReportTable m_table;
    QFont m_font;
    ProPrintContext &m_context;
    ReportLayout m_layout;
    ReportBand *m_title = nullptr;
    ReportBand *m_columnHeader = nullptr;
    ReportBand *m_detail = nullptr;
    PickedPage m_page;
    QList<QStringList> m_rows;
    QList<int> m_rowIndexes;
    int m_pagesThisRun = 0;
};
