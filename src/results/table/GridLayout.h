#pragma once

#include <QList>

class NumberedTexts;
class QPaintDevice;
class ResultsTable;

// Column widths and row heights of the results grid for the current
// numbering and detail level, measured in the target's letter "H".
struct GridLayout
{
    int column0Width = 0;
    int column1Width = 0;
    int titleHeight = 0;
    QList<int> rowHeights;  // rowHeights[r - 1] is the height of table row r
};

// Every row is as high as the lines it prints (the same lines the renderer
// draws and CountRowLines counts) plus a third of "H"; a row that prints no
// line keeps `defaultRowHeight`. An empty table has one row of height 0.
// Reads the table's facts of each item's rows: no row is collected or parsed.
GridLayout ComputeGridLayout(const ResultsTable &table, int level, int gridWidth, QPaintDevice *measure,
                             int defaultRowHeight = 20);

// The height of the printed lines of collected mark-up rows (0 when none).
int PrintedLinesHeight(const QList<QString> &rows, int level, QPaintDevice *measure,
                       const NumberedTexts *texts = nullptr);
