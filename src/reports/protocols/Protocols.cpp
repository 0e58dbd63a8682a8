/*
 * Builds the report window and shows one page of the document's page list at a time. The
 * constructor creates one scroll box for each page form, and paging only hides and shows these
 * boxes. A navigation command goes through goToPage, which sets the current page, has
 * showReportPage fill the matching box from the item or comment text, and then updates the
 * buttons. Menu and tool bar actions share one table keyed by name. A document must be set before
 * paging does anything, and it is dropped again when the modal run ends.
 */
#include "reports/protocols/Protocols.h"

#include "common/LangText.h"
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "reports/protocols/TStringGridAll.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Menu entries: name, caption key, the menu they belong to.
struct MenuEntry
{
    const char *name;
    const char *captionKey;
    const char *menu;   // null: a menu of the bar
};

// A menu must be listed before its entries, because buildMenus looks the parent up among the menus
// made so far. The first column becomes the object name and the key under which action() finds the
// entry.
constexpr MenuEntry kMenuEntries[] = {
    {"pmReport", "pmReport_15", nullptr},
    {"pmReportPrev", "pmReportPrev_15", "pmReport"},
    {"pmReportClose", "pmReportClose_15", "pmReport"},
    {"pmEdit", "mmEdit_15", nullptr},
    {"pmEditCopy", "mmEditCopy_15", "pmEdit"},
    {"pmEditPaste", "mmEditPaste_15", "pmEdit"},
    {"pmPage", "pmPage_15", nullptr},
    {"pmPageFirst", "pmPageFirst_15", "pmPage"},
    {"pmPagePrev", "pmPagePrev_15", "pmPage"},
    {"pmPageNext", "pmPageNext_15", "pmPage"},
    {"pmPageLast", "pmPageLast_15", "pmPage"},
    {"-", nullptr, "pmPage"},
    {"pmAddPage", "pmAddPage_15", "pmPage"},
    {"pmPicture", "pmPicture_15", nullptr},
    {"pmPictInsert", "pmPictInsert_15", "pmPicture"},
    {"pmPictClear", "pmPictClear_15", "pmPicture"},
};

constexpr int kCommentLineLimit = 35;

}

TfrmProtocols::TfrmProtocols(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProtocols"));
    setWindowTitle(QStringLiteral("PRO Plus Report"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The layout has to exist before buildMenus, which hangs the menu bar on it, and the menus
    // before the tool bars, whose buttons look up their menu actions.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    buildToolBars();
    layout->addWidget(m_controlBar);
    for (int kind : {0, 1, 2, 3})
        buildFormPage(kind);
    buildTablePages();
    buildCommentPages();
    // Kind 5 has no box of its own: pageBox shows pkFuseTable in the box of pkFuseRCDTables. All
    // boxes share the same stretch and start hidden, so only the one that showReportPage reveals
    // takes up the space.
    for (int kind : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
        layout->addWidget(m_pages.value(kind), 1);
        m_pages.value(kind)->hide();
    }
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("sbStatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar);
    m_statusBar->addWidget(new QLabel(m_statusBar), 1);
    resize(1100, 800);
    setWindowState(Qt::WindowMaximized);
    for (int kind : {0, 1, 2, 3, 7, 8, 9, 10, 11})
        layoutFormPage(kind);
}

TfrmProtocols::~TfrmProtocols()
{
    // The registration is cleared only if it refers to this window, so destroying another instance
    // leaves the registered one in place.
    if (&ProReportWindowInstance() == this)
        SetProReportWindow(nullptr);
}

void TfrmProtocols::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("pmProtocMenu"));
    layout()->setMenuBar(bar);
    QHash<QString, QMenu *> menus;
    for (const MenuEntry &entry : kMenuEntries) {
        // An entry without a parent is a menu of the bar. It goes into the local table only, not
        // into m_actions, so action() does not find menus.
        if (!entry.menu) {
            QMenu *menu = bar->addMenu(LangText(QLatin1String(entry.captionKey)));
            menu->setObjectName(QLatin1String(entry.name));
            menus.insert(QLatin1String(entry.name), menu);
            continue;
        }
        QMenu *menu = menus.value(QLatin1String(entry.menu));
        // Separators have no caption key and are not registered, so they are handled before the
        // caption is looked up.
        if (qstrcmp(entry.name, "-") == 0) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(LangText(QLatin1String(entry.captionKey)));
        action->setObjectName(QLatin1String(entry.name));
        m_actions.insert(QLatin1String(entry.name), action);
    }
    action(QStringLiteral("pmAddPage"))->setVisible(false);
    // Connected to aboutToShow, so pmPageClick runs each time before the Page menu opens.
    connect(menus.value(QStringLiteral("pmPage")), &QMenu::aboutToShow, this, &TfrmProtocols::pmPageClick);
    connect(action(QStringLiteral("pmAddPage")), &QAction::triggered, this, &TfrmProtocols::pmAddPageClick);
    // While these actions are disabled they do not claim their shortcuts, and the focused editor
    // handles Ctrl+C and Ctrl+V itself.
    action(QStringLiteral("pmEditCopy"))->setEnabled(false);
    action(QStringLiteral("pmEditPaste"))->setEnabled(false);
    action(QStringLiteral("pmEditCopy"))->setShortcut(QKeySequence::Copy);
    action(QStringLiteral("pmEditPaste"))->setShortcut(QKeySequence::Paste);
    action(QStringLiteral("pmEditCopy"))->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action(QStringLiteral("pmEditPaste"))->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action(QStringLiteral("pmReportClose")), &QAction::triggered, this, &QDialog::reject);
    connect(action(QStringLiteral("pmPageFirst")), &QAction::triggered, this, &TfrmProtocols::tbnLeftEndClick);
    connect(action(QStringLiteral("pmPagePrev")), &QAction::triggered, this, &TfrmProtocols::tbnLeftClick);
    connect(action(QStringLiteral("pmPageNext")), &QAction::triggered, this, &TfrmProtocols::tbnRightClick);
    connect(action(QStringLiteral("pmPageLast")), &QAction::triggered, this, &TfrmProtocols::tbnRightEndClick);
    connect(action(QStringLiteral("pmPictClear")), &QAction::triggered, this, &TfrmProtocols::pmPictClearClick);
    connect(action(QStringLiteral("pmEditCopy")), &QAction::triggered, this, &TfrmProtocols::pmCopyClick);
    connect(action(QStringLiteral("pmEditPaste")), &QAction::triggered, this, &TfrmProtocols::pmPasteClick);
}

void TfrmProtocols::buildToolBars()
{
    m_controlBar = new QWidget(this);
    m_controlBar->setObjectName(QStringLiteral("cbControlBar"));
    auto *row = new QHBoxLayout(m_controlBar);
    row->setContentsMargins(2, 2, 2, 2);
    m_navigationBar = new QToolBar(m_controlBar);
    m_navigationBar->setObjectName(QStringLiteral("tbToolBarRep"));
    m_pictureBar = new QToolBar(m_controlBar);
    m_pictureBar->setObjectName(QStringLiteral("tbToolBarPicture"));
    row->addWidget(m_navigationBar);
    row->addWidget(m_pictureBar);
    row->addStretch(1);

    struct Button
    {
        const char *name;
        const char *hintKey;
        QStyle::StandardPixmap icon;
        // Must name an action that buildMenus has already registered.
        const char *menuTwin;
    };
    const Button navigation[] = {
        {"tbnLeftEnd", "FirstHint_70", QStyle::SP_MediaSkipBackward, "pmPageFirst"},
        {"tbnLeft", "PrevHint_70", QStyle::SP_ArrowLeft, "pmPagePrev"},
        {"tbnRight", "NextHint_70", QStyle::SP_ArrowRight, "pmPageNext"},
        {"tbnRightEnd", "LastHint_70", QStyle::SP_MediaSkipForward, "pmPageLast"},
    };
    for (const Button &button : navigation) {
        QAction *twin = action(QLatin1String(button.menuTwin));
        QAction *tool = m_navigationBar->addAction(style()->standardIcon(button.icon), QString());
        tool->setObjectName(QLatin1String(button.name));
        tool->setToolTip(LangText(QLatin1String(button.hintKey)));
        // The button only triggers its menu twin, so there is one handler for both. The button is
        // still an action with its own enabled state, which is why updateNavigation sets both
        // names.
        connect(tool, &QAction::triggered, twin, &QAction::trigger);
        m_actions.insert(QLatin1String(button.name), tool);
    }
    QAction *preview = m_pictureBar->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString());
    preview->setObjectName(QStringLiteral("tbnPrintPrew"));
    preview->setToolTip(LangText(QStringLiteral("PRORepPrintPrevHint_30")));
    // Forwards to the menu entry in the same way as the navigation buttons, as does the picture
    // button below.
    connect(preview, &QAction::triggered, action(QStringLiteral("pmReportPrev")), &QAction::trigger);
    m_actions.insert(QStringLiteral("tbnPrintPrew"), preview);
    QAction *picture = m_pictureBar->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QString());
    picture->setObjectName(QStringLiteral("tbnPicture"));
    picture->setToolTip(LangText(QStringLiteral("LoadPictHint_70")));
    connect(picture, &QAction::triggered, action(QStringLiteral("pmPictInsert")), &QAction::trigger);
    m_actions.insert(QStringLiteral("tbnPicture"), picture);
}

void TfrmProtocols::buildCommentPages()
{
    for (int kind = pkComment0; kind <= pkComment4; ++kind) {
        // The first page has no number in its names; the others end in 1 to 4.
        const QString suffix = kind == pkComment0 ? QString() : QString::number(kind - pkComment0);
        auto *box = new QScrollArea(this);
        box->setObjectName(QStringLiteral("sbCommentPage") + suffix);
        // The panel sits on a sheet, as on the form pages, so that it keeps
        // its margin: a scroll area puts its own widget at 0,0.
        auto *sheet = new QWidget;
        auto *panel = new QWidget(sheet);
        panel->setObjectName(QStringLiteral("panCommentPage") + suffix);
        auto *memo = new QPlainTextEdit(panel);
        memo->setObjectName(QStringLiteral("mmCommentMemo") + suffix);
        memo->setFont(QFont(QStringLiteral("Arial"), 10));
        // Without wrapping, a long paragraph stays on one line, which suits the line limit in
        // eventFilter, since that counts text blocks.
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->installEventFilter(this);
        // The signal also fires when showReportPage fills the memo by program; m_filling is true
        // during that time.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, kind] { commentMemoChanged(kind - pkComment0); });
        box->setWidget(sheet);
        m_pages.insert(kind, box);
        m_panels.insert(kind, panel);
        // Appended in the order of the kinds, so the position in the list is kind - pkComment0,
        // the index showReportPage uses.
        m_commentMemos.append(memo);
    }
}

// Returns null for an unknown name. The callers here use the result unchecked, so a name in the
// code must match its table entry exactly.
QAction *TfrmProtocols::action(const QString &name) const
{
    return m_actions.value(name);
}

// Two table kinds share one box. A kind without a box gives null, which showReportPage tests.
QScrollArea *TfrmProtocols::pageBox(int pageKind) const
{
    return m_pages.value(pageKind == pkFuseTable ? pkFuseRCDTables : pageKind);
}

TStringGridAll *TfrmProtocols::grid(ReportTable table) const
{
    return m_grids.value(table);
}

QString TfrmProtocols::statusText() const
{
    const auto *label = m_statusBar->findChild<QLabel *>();
    return label ? label->text() : QString();
}

void TfrmProtocols::setDocument(StructureDocument *document)
{
    Document = document;
    // The old item belongs to the previous document's tree and must not outlive the switch.
    // Nothing is shown until a page is requested.
    CurrentItem = nullptr;
}

void TfrmProtocols::scrollPagesToLeft()
{
    for (int kind : {0, 1, 2, 3})
        m_pages.value(kind)->horizontalScrollBar()->setValue(0);
}

void TfrmProtocols::showModal()
{
    // Blocks until the window is closed. Afterwards both pointers are dropped, so the window holds
    // no reference to a document between runs, and paging calls return early.
    exec();
    Document = nullptr;
    CurrentItem = nullptr;
}

void TfrmProtocols::showReportPage(const TPageData &page)
{
    if (!Document)
        return;
    // Filling the controls can set the document's Modified flag through their change signals. The
    // value from before is put back at the end, so that just looking at a page does not count as
    // an edit.
    const bool modified = Document->Modified;
    for (QScrollArea *box : std::as_const(m_pages))
        box->hide();
    // The picture commands are switched off for each page first, and only the floor-plan branch
    // turns them on again.
    action(QStringLiteral("tbnPicture"))->setVisible(false);
    action(QStringLiteral("pmPictInsert"))->setEnabled(false);
    action(QStringLiteral("pmPictClear"))->setEnabled(false);
    // A row selected on the previous page would point into a table that is about to be refilled.
    m_rowSelection.reset();
    SelectedRow = -1;

    PageData = page;
    m_filling = true;
    const int kind = page.Kind;
    // The kinds are told apart by range, so their order in TPageKind matters: form pages up to
    // pkFloorPlan, tables up to pkLigRodTable, then the comment pages. The item must be selected
    // before the fields or the table are filled, because they show CurrentItem.
    if (kind <= pkFloorPlan) {
        selectPageItem(page);
        showPageEdits(page);
        showPageChecks(page);
        if (kind == pkFloorPlan) {
            showFloorPlanPicture();
            action(QStringLiteral("tbnPicture"))->setVisible(true);
            // Without an item there is nothing to attach a picture to, so both entries stay
            // disabled.
            action(QStringLiteral("pmPictInsert"))->setEnabled(CurrentItem != nullptr);
            action(QStringLiteral("pmPictClear"))->setEnabled(CurrentItem != nullptr);
        }
    } else if (kind <= pkLigRodTable) {
        selectPageItem(page);
        fillReportTable(page);
    } else if (kind <= pkComment4) {
        QPlainTextEdit *memo = m_commentMemos.value(kind - pkComment0);
        // Comment pages belong to the document and not to an item, so CurrentItem keeps the value
        // from the previous page.
        memo->setPlainText(Document->ProtData.CommentPages[std::size_t(kind - pkComment0)].join(QLatin1Char('\n')));
    }
    if (QScrollArea *box = pageBox(kind)) {
        box->setEnabled(true);
        box->show();
    }
    m_filling = false;
    const auto *list = &Document->ProtData;
    // The numbers come from the document's list, not from the `page` argument, so CurrentPage must
    // be set before this call, as goToPage does. Page 2 of 7 ends in "2 / 7".
    if (auto *label = m_statusBar->findChild<QLabel *>())
        label->setText(QStringLiteral(" ") + LangText(QStringLiteral("qrlPage_12")) + QStringLiteral("  ")
                       + QString::number(list->CurrentPage) + QStringLiteral(" / ") + QString::number(list->PageCount));
    Document->Modified = modified;
}

void TfrmProtocols::selectPageItem(const TPageData &page)
{
    // A page whose item is gone shows empty, disabled fields rather than another item's.
    CurrentItem = nullptr;
    // The first item in tree order with the page's number wins. Numbers are given out in Create
    // mode of the page list, so the page list and the tree must come from the same numbering.
    for (StructTreeItem *item : Document->tlTreeList.itemsInTreeOrder()) {
        if (item->itemData().ShowIndex == page.ItemIndex) {
            CurrentItem = item;
            return;
        }
    }
}

void TfrmProtocols::updateNavigation()
{
    // With an empty page list the buttons keep their state.
    if (!Document || Document->ProtData.PageCount <= 0)
        return;
    const TFileProtData &list = Document->ProtData;
    // Pages count from 1: on page 1 of 3 the back commands are disabled and the forward ones
    // enabled, on page 3 the reverse.
    const bool back = list.CurrentPage >= 2;
    const bool forward = list.CurrentPage < list.PageCount;
    for (const char *name : {"tbnLeftEnd", "tbnLeft", "pmPageFirst", "pmPagePrev"})
        action(QLatin1String(name))->setEnabled(back);
    for (const char *name : {"tbnRightEnd", "tbnRight", "pmPageLast", "pmPageNext"})
        action(QLatin1String(name))->setEnabled(forward);
}

// Needs a document, which the callers check. A page outside the list is ignored without changing
// anything; the list's real size is tested besides PageCount, because the two are stored
// separately and the page is read from Pages.
void TfrmProtocols::goToPage(int page)
{
    TFileProtData &list = Document->ProtData;
    if (page < 1 || page > list.PageCount || page > list.Pages.size())
        return;
    // Set before the page is shown, since the status text reads it. Page 1 is entry 0 of the list.
    list.CurrentPage = page;
    showReportPage(list.Pages[page - 1]);
    updateNavigation();
}

void TfrmProtocols::tbnLeftEndClick()
{
    // On the first page this does nothing, so the page is not filled again; the other three
    // commands guard their ends in the same way.
    if (Document && Document->ProtData.CurrentPage >= 2)
        goToPage(1);
}

void TfrmProtocols::tbnLeftClick()
{
    if (Document && Document->ProtData.CurrentPage >= 2)
        goToPage(Document->ProtData.CurrentPage - 1);
}

void TfrmProtocols::tbnRightClick()
{
    if (Document && Document->ProtData.CurrentPage < Document->ProtData.PageCount)
        goToPage(Document->ProtData.CurrentPage + 1);
}

void TfrmProtocols::tbnRightEndClick()
{
    // PageCount is also the number of the last page.
    if (Document && Document->ProtData.CurrentPage < Document->ProtData.PageCount)
        goToPage(Document->ProtData.PageCount);
}

bool TfrmProtocols::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && qobject_cast<QPlainTextEdit *>(watched)) {
        // In a comment memo Ctrl+C and Ctrl+V work on the memo's own text.
        action(QStringLiteral("pmEditCopy"))->setEnabled(false);
        action(QStringLiteral("pmEditPaste"))->setEnabled(false);
    }
    if (event->type() == QEvent::KeyPress) {
        auto *memo = qobject_cast<QPlainTextEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter would add a line, so at 35 lines the key is swallowed with a beep, while at 34 it
        // still adds the last one. Returning true keeps the event from the memo; all other keys
        // pass on unchanged.
        if (memo && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && memo->document()->blockCount() >= kCommentLineLimit) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
