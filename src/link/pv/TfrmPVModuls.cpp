/*
 * Shows the instrument's module list beside the private catalogue and lets the user edit the first
 * from the second. InstrumentModules and CatalogueModules hold the data; the grids show only the
 * names and are refilled after a change. Row changes and focus changes in the grids end in
 * UpdateModuleButtons, which passes lists and selections to ModuleButtons and applies the result.
 * Showing the dialog reloads the catalogue and empties the instrument list, which is then filled
 * by copying or by receiving. Nothing reaches the instrument until the send button hands the whole
 * list to PvModuleTransfer.
 */
#include "link/pv/TfrmPVModuls.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/pv/PvCatalogue.h"
#include "link/pv/PvModuleTransfer.h"
#include "platform/PvFolder.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Equals MaxInstrModules, so a full instrument list fits its grid without scrolling; raising that
// limit needs more rows here.
constexpr int GridRows = 20;
constexpr int RowHeight = 18;
constexpr int ColumnWidth = 205;

QTableWidget *moduleGrid(QWidget *parent, const char *name, QAbstractItemView::SelectionMode mode)
{
    auto *grid = new QTableWidget(GridRows, 1, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->setColumnWidth(0, ColumnWidth);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(mode);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeping the scroll bar visible makes the width below right for both short and long lists.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setFixedWidth(ColumnWidth + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
    // Room for exactly 20 rows of 18 pixels, 360 in all, plus the frame at top and bottom.
    grid->setFixedHeight(GridRows * RowHeight + 2 * grid->frameWidth());
    return grid;
}

// Returns the panel and hands the grid back through the reference. The panel's object name matters
// beyond identification: enterGrid selects the panel by it in its style sheet.
QFrame *gridPanel(QWidget *parent, const char *name, QTableWidget *&grid, const char *gridName,
                  QAbstractItemView::SelectionMode mode)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(3, 3, 3, 3);
    grid = moduleGrid(panel, gridName, mode);
    layout->addWidget(grid);
    return panel;
}

void fillNames(QTableWidget *grid, const PvModuleList &modules)
{
    // Runs over the grid's rows, not the list's, so that rows past the end of the list lose names
    // left from before. The grid owns its items, and setItem deletes the one it replaces.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setItem(row, 0, new QTableWidgetItem(row < modules.size() ? modules.at(row).Name : QString()));
}

}

TfrmPVModuls::TfrmPVModuls(InstrumentLink &link, QWidget *parent)
    : QDialog(parent)
    , m_link(link)
{
    setObjectName(QStringLiteral("frmPVModuls"));
    // Has to come first, because the labels and buttons given their texts below are created in it.
    buildControls();
    setWindowTitle(LangText(QStringLiteral("frmInstrPVModuls_25")));
    labInstrModuls->setText(LangText(QStringLiteral("labInstrModuls_25")));
    labPrivatDBModuls->setText(LangText(QStringLiteral("labPrivatDBModuls_25")));
    btnSendInstr->setText(LangText(QStringLiteral("btnSend_8")));
    btnReceiveInstr->setText(LangText(QStringLiteral("btnReceive_10")));
    btnCancel->setText(LangText(QStringLiteral("btnCancel_8")));
    UpdateModuleButtons(ModuleGrid::Dialog);
    adjustSize();
    // Fixed only after the texts are set, since their lengths enter the size hint.
    setFixedSize(sizeHint());
}

QString TfrmPVModuls::cataloguePath()
{
    return PvFolder::file(QStringLiteral("Privat DB.xls"));
}

void TfrmPVModuls::buildControls()
{
    auto *grid = new QGridLayout(this);
    labInstrModuls = new QLabel(this);
    labPrivatDBModuls = new QLabel(this);
    // The instrument grid allows one row, as moving and deleting act on a single module; the
    // catalogue grid allows a block of rows to be copied together.
    panInstrModuls = gridPanel(this, "panInstrModuls", sgInstrModuls, "sgInstrModuls", QAbstractItemView::SingleSelection);
    panPrivatDBModuls = gridPanel(this, "panPrivatDBModuls", sgPrivatDBModuls, "sgPrivatDBModuls",
                                  QAbstractItemView::ContiguousSelection);
    auto tool = [this](const char *name, Qt::ArrowType arrow, const QString &text) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        if (arrow != Qt::NoArrow)
            button->setArrowType(arrow);
        else
            button->setText(text);
        return button;
    };
    spMoveLeftModul = tool("spMoveLeftModul", Qt::LeftArrow, {});
    spMoveUpModul = tool("spMoveUpModul", Qt::UpArrow, {});
    spMoveDnModul = tool("spMoveDnModul", Qt::DownArrow, {});
    spDeleteModul = tool("spDeleteModul", Qt::NoArrow, QStringLiteral("X"));
    auto *tools = new QVBoxLayout;
    tools->addStretch();
    for (QToolButton *button : {spMoveLeftModul, spMoveUpModul, spMoveDnModul, spDeleteModul})
        tools->addWidget(button);
    tools->addStretch();
    btnSendInstr = new QPushButton(this);
    btnReceiveInstr = new QPushButton(this);
    btnCancel = new QPushButton(this);
    btnSendInstr->setObjectName(QStringLiteral("btnSendInstr"));
    btnReceiveInstr->setObjectName(QStringLiteral("btnReceiveInstr"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSendInstr);
    buttons->addWidget(btnReceiveInstr);
    buttons->addStretch();
    buttons->addWidget(btnCancel);

    grid->addWidget(labInstrModuls, 0, 0);
    grid->addWidget(labPrivatDBModuls, 0, 2);
    grid->addWidget(panInstrModuls, 1, 0);
    grid->addLayout(tools, 1, 1);
    grid->addWidget(panPrivatDBModuls, 1, 2);
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(btnReceiveInstr, &QPushButton::clicked, this, [this] { btnReceiveInstrClick(); });
    connect(btnSendInstr, &QPushButton::clicked, this, [this] { btnSendInstrClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(spMoveLeftModul, &QToolButton::clicked, this, [this] { spMoveLeftModulClick(); });
    connect(spMoveUpModul, &QToolButton::clicked, this, [this] { spMoveUpModulClick(); });
    connect(spMoveDnModul, &QToolButton::clicked, this, [this] { spMoveDnModulClick(); });
    connect(spDeleteModul, &QToolButton::clicked, this, [this] { spDeleteModulClick(); });
    // The signal also fires when code moves the current cell, so the selection index follows such
    // moves too. The row is -1 when the grid has no current cell.
    connect(sgInstrModuls, &QTableWidget::currentCellChanged, this, [this](int row) {
        SelectedInstrModule = row;
        UpdateModuleButtons(ModuleGrid::Instrument);
    });
    connect(sgPrivatDBModuls, &QTableWidget::currentCellChanged, this, [this](int row) {
        SelectedCatalogueModule = row;
        UpdateModuleButtons(ModuleGrid::Catalogue);
    });
    // Only the two grids are watched, so in eventFilter whatever is not the instrument grid is the
    // catalogue grid.
    sgInstrModuls->installEventFilter(this);
    sgPrivatDBModuls->installEventFilter(this);
}

bool TfrmPVModuls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        enterGrid(watched == sgInstrModuls ? ModuleGrid::Instrument : ModuleGrid::Catalogue);
    // The focus event is only observed; passing it on lets the grid handle it as usual.
    return QDialog::eventFilter(watched, event);
}

// Marks the grid being worked in by giving its panel the highlight colour and the other panel the
// button colour, then applies that grid's button rules.
void TfrmPVModuls::enterGrid(ModuleGrid grid)
{
    const QColor active = palette().color(QPalette::Highlight);
    const QColor face = palette().color(QPalette::Button);
    // Only the panel itself takes the colour, not the grid inside it.
    auto paint = [](QFrame *panel, const QColor &colour) {
        panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(panel->objectName(), colour.name()));
    };
    paint(panInstrModuls, grid == ModuleGrid::Instrument ? active : face);
    paint(panPrivatDBModuls, grid == ModuleGrid::Catalogue ? active : face);
    UpdateModuleButtons(grid);
}

void TfrmPVModuls::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The catalogue comes before the cells are set below, because its grid gets its row count from
    // the load.
    LoadPrivateCatalogue();
    InstrumentModules.clear();
    ShowInstrumentModules();
    for (QTableWidget *grid : {sgInstrModuls, sgPrivatDBModuls}) {
        grid->scrollToTop();
        // A catalogue without rows has no cell to make current.
        if (grid->rowCount() > 0)
            grid->setCurrentCell(0, 0);
    }
    // Set by hand because setCurrentCell signals nothing when the first cell was already current.
    SelectedInstrModule = 0;
    // Setting the current cells has just applied a grid's rules; with Dialog, all four edit
    // buttons are off until a grid gains the focus or changes its row.
    UpdateModuleButtons(ModuleGrid::Dialog);
}

void TfrmPVModuls::LoadPrivateCatalogue()
{
    // Runs on the early returns too, so the catalogue panel is marked even when no file could be
    // read.
    const auto done = qScopeGuard([this] { enterGrid(ModuleGrid::Catalogue); });
    CatalogueResult result;
    switch (ReadCatalogueFile(cataloguePath(), result)) {
    case CatalogueFileStatus::Missing:
        UserMessages::information(QStringLiteral("Privat DB  does not exist!"));
        // Returning here or in the next case leaves CatalogueModules and its grid unchanged.
        return;
    case CatalogueFileStatus::Unreadable:
        UserMessages::information(LangText(QStringLiteral("msgPvCatalogueUnreadable_70")));
        return;
    case CatalogueFileStatus::Read:
        break;
    }
    // Not a reason to stop: the rows accepted before the unreadable cell are still taken over
    // below.
    if (result.unreadableCell)
        UserMessages::information(LangText(QStringLiteral("msgPvCatalogueUnreadable_70")));
    if (result.refused > 0)
        UserMessages::information(QStringLiteral("One or more modules contain out of range data!"));
    CatalogueModules = result.modules;
    ShowCatalogueModules();
}

void TfrmPVModuls::ShowInstrumentModules()
{
    fillNames(sgInstrModuls, InstrumentModules);
}

void TfrmPVModuls::ShowCatalogueModules()
{
    // Must precede fillNames, which writes only to existing rows. The instrument grid, by
    // contrast, keeps its 20 rows whatever the list's length.
    sgPrivatDBModuls->setRowCount(static_cast<int>(CatalogueModules.size()));
    fillNames(sgPrivatDBModuls, CatalogueModules);
}

void TfrmPVModuls::UpdateModuleButtons(ModuleGrid grid)
{
    // Remembered so that the buttons can be refreshed for the same grid after a receive.
    m_focus = grid;
    const ModuleButtonStates s = ModuleButtons(grid, InstrumentModules, SelectedInstrModule, CatalogueModules,
                                               SelectedCatalogueModule);
    spMoveLeftModul->setEnabled(s.moveLeft);
    spMoveUpModul->setEnabled(s.up);
    spMoveDnModul->setEnabled(s.down);
    spDeleteModul->setEnabled(s.remove);
}

void TfrmPVModuls::ShiftModuleSelection(int n)
{
    // Limited to the grid's rows, not to the list's length, so the selection may rest on an empty
    // row: from 18, a shift of 5 ends at 19.
    const int row = qBound(0, SelectedInstrModule + n, sgInstrModuls->rowCount() - 1);
    sgInstrModuls->setCurrentCell(row, 0);
    // Covers the case where the row did not change and no signal set the index.
    SelectedInstrModule = row;
}

void TfrmPVModuls::spMoveLeftModulClick()
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange &range : sgPrivatDBModuls->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.append(row);
    // CopyCatalogueModules appends in the order given and stops when the list is full, so sorting
    // keeps catalogue order and favours the upper rows.
    std::sort(rows.begin(), rows.end());
    CopyCatalogueModules(InstrumentModules, CatalogueModules, rows);
    ShowInstrumentModules();
    // Moves the selection to the last module: with 5 modules and row 1 selected the shift is 3,
    // giving row 4. For an empty list the limit in ShiftModuleSelection yields row 0.
    ShiftModuleSelection(static_cast<int>(InstrumentModules.size()) - SelectedInstrModule - 1);
    UpdateModuleButtons(ModuleGrid::Dialog);
}

void TfrmPVModuls::swapSelected(int direction)
{
    const int other = SelectedInstrModule + direction;
    // Both rows must hold modules, since the grid also lets an empty row be selected.
    if (SelectedInstrModule < 0 || other < 0 || SelectedInstrModule >= InstrumentModules.size()
        || other >= InstrumentModules.size())
        return;
    InstrumentModules.swapItemsAt(SelectedInstrModule, other);
    ShowInstrumentModules();
    // The selection goes along with the moved module, so repeated clicks carry the same one
    // further.
    ShiftModuleSelection(direction);
    UpdateModuleButtons(ModuleGrid::Instrument);
}

void TfrmPVModuls::spMoveUpModulClick()
{
    swapSelected(-1);
}

void TfrmPVModuls::spMoveDnModulClick()
{
    swapSelected(+1);
}

void TfrmPVModuls::spDeleteModulClick()
{
    if (SelectedInstrModule < 0 || SelectedInstrModule >= InstrumentModules.size())
        return;
    InstrumentModules.removeAt(SelectedInstrModule);
    // Removing the last entry leaves the index one past the end: with 3 modules and row 2
    // selected, it steps back to 1. When the list becomes empty, the index stays at 0.
    if (SelectedInstrModule >= InstrumentModules.size() && SelectedInstrModule > 0)
        ShiftModuleSelection(-1);
    ShowInstrumentModules();
    UpdateModuleButtons(ModuleGrid::Instrument);
}

void TfrmPVModuls::btnReceiveInstrClick()
{
    btnReceiveInstr->setEnabled(false);
    // Re-enables the button however the transfer ends.
    const auto end = qScopeGuard([this] { btnReceiveInstr->setEnabled(true); });
    // The list is replaced only when receive returns true, so otherwise the grid already shows the
    // right names.
    if (PvModuleTransfer(m_link).receive(InstrumentModules)) {
        ShowInstrumentModules();
        // The number of modules may have changed, and the button states depend on it.
        UpdateModuleButtons(m_focus);
    }
}

void TfrmPVModuls::btnSendInstrClick()
{
    btnSendInstr->setEnabled(false);
    const auto end = qScopeGuard([this] { btnSendInstr->setEnabled(true); });
    // The result is not needed: send shows its own messages and does not change the list.
    PvModuleTransfer(m_link).send(InstrumentModules);
}
