#pragma once

#include "common/FileProtData.h"
#include "common/ProtocolData.h"
#include "reports/prodata/ProReportWindow.h"
#include "reports/protocols/ReportTables.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class StructTreeItem;
class TStringGridAll;
class FloorPlanView;

// The PRO report window: shows one page of a document's report page list at a
// time (form pages, tables, comment pages), steps through the pages and writes
// every change of a field or table cell through to the page's item at once.
class TfrmProtocols : public QDialog, public ProReportWindow
{
    Q_OBJECT
public:
    explicit TfrmProtocols(QWidget *parent = nullptr);
    ~TfrmProtocols() override;

    // ProReportWindow
    void setDocument(StructureDocument *document) override;
    void scrollPagesToLeft() override;
    void showReportPage(const TPageData &page) override;
    void updateNavigation() override;
    void showModal() override;

    void tbnLeftEndClick();
    void tbnLeftClick();
    void tbnRightClick();
    void tbnRightEndClick();
    // The floor-plan picture command and the Clear Picture entry.
    void FileOpenBMPAccept(const QString &fileName);
    void pmPictClearClick();
    // The Page menu's drop-down, Add Page, and typing in comment memo k.
    void pmPageClick();
    void pmAddPageClick();
    void commentMemoChanged(int commentPage);
    // Copy and Paste of table cells and rows.
    void pmCopyClick();
    void pmPasteClick();

    // Asks for the floor-plan picture file; empty when cancelled.
    std::function<QString(QWidget *)> choosePictureFile;

    StructureDocument *Document = nullptr;
    StructTreeItem *CurrentItem = nullptr;
    TPageData PageData;

    // The scroll box of a page kind (4 and 5 share one; comment pages 7 to 11).
    QScrollArea *pageBox(int pageKind) const;
    TStringGridAll *grid(ReportTable table) const;
    QString statusText() const;
    QAction *action(const QString &name) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mayAddPage() const;
    void buildMenus();
    void buildToolBars();
    void buildFormPage(int pageKind);
    void buildTablePages();
    void buildCommentPages();
    void layoutFormPage(int pageKind);
    void placePanels();
    void selectPageItem(const TPageData &page);
    void showPageEdits(const TPageData &page);
    void showPageChecks(const TPageData &page);
    void showFloorPlanPicture();
    void fillReportTable(const TPageData &page);
    void fillGrid(TStringGridAll *grid, ReportTable table, const TPageData &page);
    void storeControl(QWidget *control);
    void cellEdited(ReportTable table, int column, int row, const QString &text);
    void gridPressed(ReportTable table, int column, int row, Qt::MouseButton button);
    void goToPage(int page);
    QList<StructTreeItem *> itemsOfCurrentNumber() const;
    TStringGridAll *focusedGrid() const;
    std::optional<ReportTable> rowSelectedTable() const;

    QHash<QString, QAction *> m_actions;
    QHash<int, QScrollArea *> m_pages;
    QHash<int, QWidget *> m_panels;
    QHash<ReportTable, TStringGridAll *> m_grids;
    QList<QPlainTextEdit *> m_commentMemos;
    QToolBar *m_navigationBar = nullptr;
    QToolBar *m_pictureBar = nullptr;
    QWidget *m_controlBar = nullptr;
    FloorPlanView *m_floorPlanImage = nullptr;
    QLabel *m_pathBlock = nullptr;
    QLabel *m_pathRod = nullptr;
    QSplitter *m_tableSplitter = nullptr;   // fuse table above, RCD table below
    QStatusBar *m_statusBar = nullptr;

    // Copy and paste of tables.
    int SelectedRow = 0;
    std::optional<ReportTable> m_rowSelection;
    int CopiedPageKind = 0;
    TBlock_MPE_FR_PrVal CopiedRow;
    TLightnRod_PrVal CopiedRodRow;
    QList<QStringList> m_copiedBlock;      // the texts of the last copied cell block
    bool m_blockCopied = false;
    bool m_filling = false;   // a page is being shown: its fields hold the item's own values
};
