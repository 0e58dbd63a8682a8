#pragma once

#include "reports/structure/StructurePrintGeometry.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

// Draws the pieces of a structure printout page on the printer's painter:
// item pictures, names and the connectors between a line and its parent.
class StructurePrintPainter
{
public:
    StructurePrintPainter(QPainter &painter, const StructurePrintMetrics &metrics);

    // The printout's font (Arial 9 pt bold) and its "H" height on the painter's device.
    static QFont baseFont();
    static double textHeight(QPainter &painter);

    // A line: the item picture at `at` (grey for an ancestor path; none for an
    // index without picture) and the text 1.5 icons to the right, cut with an
    // ellipsis where it would pass `right`.
    void drawLine(const QPoint &at, int imageIndex, bool grey, const QString &text, int right);
    // A text at `x` on the line at `y` (the status column).
    void drawText(int x, int y, const QString &text);
    // A connector from `from` straight down to the middle of the line at `to`
    // and across to its left edge.
    void drawConnector(const QPoint &from, const QPoint &to, Qt::PenStyle style);
    // A horizontal dashed rule.
    void drawDashedRule(int y, int left, int right);

    // Ancestor paths: grey italic; the section: black bold.
    void useAncestorStyle();
    void useSectionStyle();

private:
    void setPen(Qt::PenStyle style);

    QPainter &m_painter;
    StructurePrintMetrics m;
    QColor m_color = Qt::black;
    int m_penWidth = 1;
};
