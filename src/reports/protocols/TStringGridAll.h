#pragma once

#include "reports/protocols/TaggedCellText.h"

#include <QTableWidget>

#include <functional>

// A string grid that draws its own cells: several lines per cell and in-cell
// tags (see TaggedCellText.h). The first FixedRows rows and FixedCols columns
// are fixed: shaded and never edited. Rows and columns grow to their texts.
class TStringGridAll : public QTableWidget
{
    Q_OBJECT
public:
    TStringGridAll(int columns, int fixedRows, QWidget *parent = nullptr);

    TSAlign Alignment = alsLeft;
    int FixedRows = 0;
    int FixedCols = 1;

    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString &text);
    // Sets the row count, keeping at least the fixed rows.
    void setRowCountKeepingFixed(int rows);
    // Grows rows and columns to the lines of their cells; nothing shrinks.
    void fitToTexts();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // The height that shows every row (and the horizontal scroll bar when needed).
    int fittedHeight() const;

signals:
    // A cell editor opened on a cell.
    void editorOpened();
    // A cell editor's text changed (each keystroke).
    void cellEdited(int column, int row, const QString &text);
    // A mouse press on a cell (column, row), or on nothing (-1, -1).
    void cellPressed(int column, int row, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
