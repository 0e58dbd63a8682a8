#pragma once

#include "reports/engine/ReportLayout.h"
#include "reports/printforms/ProPageHeader.h"

#include <QStringList>

class QPaintDevice;
class ReportLabel;

// The print form of one comment page of the PRO report: the page header and
// the page's comment lines in their order, empty lines included. A line wider
// than the sheet wraps, and lines that do not fit on one sheet go on over
// further sheets, each below a fresh page header.
class CommentPrintForm
{
public:
    // `commentPage` 0 to 4 prints the document's comment list of that number;
    // every sheet's first line starts `headerGap` below the page header.
    CommentPrintForm(int commentPage, double headerGap, ProPrintContext &context);

    ReportLayout &layout() { return m_layout; }
    int commentPage() const { return m_commentPage; }

    // The lines as printed: every comment line wrapped to the band width as
    // `device` draws the text.
    QStringList printedLines(const QStringList &comment, const QPaintDevice *device) const;

private:
    int m_commentPage;
    ProPrintContext &m_context;
    ReportLayout m_layout;
    ReportLabel *m_line = nullptr;
    QStringList m_lines;
    int m_next = 0;
    bool m_wrapped = false;
};
