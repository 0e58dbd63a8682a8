#pragma once

#include "results/writer/CheckListWrap.h"

#include <QHash>
#include <QWidget>

#include <utility>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QMenu;
class QTableView;
class ResultCellDelegate;
class ResultsGridModel;
class ResultsTable;
class StructTreeItem;
class StructureDocument;

// The results area of a document window: the Full / Medium / Low choice, the
// "SUB Items" check box and the results grid with its Copy / Select All menu.
// It numbers and lays out the table whenever the selection, the level or the
// check box changes, and writes the inspection rows again when the panel's
// width changes how their texts wrap.
class ResultsView : public QWidget
{
    Q_OBJECT
public:
    explicit ResultsView(StructureDocument &document, QWidget *parent = nullptr);
    ~ResultsView() override;

    ResultsTable &table() { return *m_table; }
    int level() const { return m_level; }
    bool showSub() const;
    QTableView *grid() const { return m_grid; }
    QButtonGroup *levelButtons() const { return m_levelButtons; }
    QCheckBox *subItemsBox() const { return m_showSub; }
    WrapGeometry wrapGeometry() const;

    // A new tree item was selected: number, count and lay out the table.
    void showItem(StructTreeItem *item);
    // Full refresh after a change of the structure or of the results.
    void RefreshResults();
    void LayoutResultGrid();
    // The level or "SUB Items" was changed by the user (the controls call these).
    void rgShowFMLClick();
    void cbShowSUBClick();
    // Applies the stored level and "SUB Items" choice.
    void LoadViewState();
    // The table panel changed size: fit the columns, re-wrap inspection rows.
    void panTable_FMSResize();

    // Copy: the selected cells as text (TAB between cells, CR LF between lines),
    // also put on the clipboard. Select All: every cell of every row.
    QString copySelection();
    void selectAll();

    // Re-wrap state (one line count for the inspection lists, one for "VisualDS_").
    int WrapLineCount = 0;
    int WrapLineCountDS = 0;
    bool RewrapPending = false;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void renumber();
    void setRowHeights(const QList<int> &heights);
    void scrollAfterRenumber(int topRow, bool toFirstRow);
    int topRow() const;
    bool anySelectedItemWithBlocks(int moreThan) const;
    bool anySubItemMeasurement() const;
    void rewrapInspectionItems();
    int wrappedLineCount(const void *listKey, const char *keyPrefix, int last, const WrapGeometry &geometry);

    StructureDocument &m_document;
    ResultsTable *m_table;
    int m_level = 0;
    QGroupBox *m_levelBox;
    QButtonGroup *m_levelButtons;
    QCheckBox *m_showSub;
    QTableView *m_grid;
    ResultsGridModel *m_model;
    ResultCellDelegate *m_delegate;
    QMenu *m_menu;
    QHash<const void *, std::pair<int, int>> m_wrapCache;  // list -> (line width, wrapped lines)
};
