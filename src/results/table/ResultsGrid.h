#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

class ResultsTable;

// The results grid's model: two columns and one row per table row (row r of
// the model is table row r + 1; the title row is the horizontal header). An
// empty table shows one row of height 0.
class ResultsGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ResultsGridModel(const ResultsTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The table was renumbered: the grid takes the new row count.
    void reload();

private:
    const ResultsTable &m_table;
    int m_rows = 1;
};

// Draws each cell of the grid with the result cell renderer.
class ResultCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ResultCellDelegate(const ResultsTable &table, const int &level, QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const ResultsTable &m_table;
    const int &m_level;
    QTableView *m_view;
};

// The grid's title row: the cell renderer draws each title, the header only
// its background and the lines around the fixed row.
class ResultsTitleHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit ResultsTitleHeader(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
