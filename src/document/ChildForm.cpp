#include "document/ChildForm.h"

#include "common/LangText.h"
#include "document/AttachmentMenu.h"
#include "document/AttachmentReturns.h"
#include "document/DocumentCommands.h"
#include "document/DocumentHost.h"
#include "document/DocumentServices.h"
#include "document/ItemDeleting.h"
#include "document/ItemTypeMenu.h"
#include "document/ItemSettingsPanel.h"

#include <QAction>
#include <QToolButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmChildForm::TfrmChildForm(QWidget *parent)
    : QWidget(parent)
    , m_document(this)
{
    setAttribute(Qt::WA_DeleteOnClose);

    QTreeWidget *tree = m_document.tlTreeList.widget();
    tree->setHeaderLabel(LangText(QStringLiteral("Structure_15")));
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->installEventFilter(this);

    pmEdit = new QMenu(this);
    pmCopy = pmEdit->addAction(LangText(QStringLiteral("mmEditCopy_15")));
    pmSelectAll = pmEdit->addAction(LangText(QStringLiteral("mmEditSelAll_15")));
    pmDelete = pmEdit->addAction(LangText(QStringLiteral("mmStructDelIitem_15")));
    connect(pmDelete, &QAction::triggered, this, [this] {
        try {
            DeleteStructureItem(m_document, Host().languageName());
        } catch (...) {
            // The program goes on with what was deleted.
        }
    });
    pmType = new ItemTypeMenu(m_document, this);
    new AttachmentMenu(*this);
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint &pos) { pmEdit->popup(tree->viewport()->mapToGlobal(pos)); });

    m_splitter = new QSplitter(Qt::Horizontal, this);
    // The structure side: the settings panel above the tree.
    auto *structureSide = new QWidget;
    auto *structureLayout = new QVBoxLayout(structureSide);
    structureLayout->setContentsMargins(0, 0, 0, 0);
    structureLayout->setSpacing(2);
    m_settingsPanel = new ItemSettingsPanel(m_document, structureSide);
    structureLayout->addWidget(m_settingsPanel);
    // The type button drops down the type menu; new items take the panel's values.
    m_settingsPanel->tbnType->setMenu(pmType);
    connect(pmType, &ItemTypeMenu::typeApplied, m_settingsPanel, &ItemSettingsPanel::showRetypedItem);
    editorValues = [this] { return m_settingsPanel ? m_settingsPanel->editorValues() : EditorValues{}; };
    structureLayout->addWidget(tree, 1);
    m_splitter->addWidget(structureSide);
    QWidget *results = Services().presentation->createResultsView(*this);
    if (!results) {
        auto *placeholder = new QLabel;
        placeholder->setAlignment(Qt::AlignCenter);
        results = placeholder;
    }
    m_resultsArea = results;
    m_splitter->addWidget(results);
    // The structure side takes half of the window, the results side the rest.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({1000, 1000});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    connect(tree, &QTreeWidget::itemSelectionChanged, this, &TfrmChildForm::showSelectedItem);
    Services().presentation->initialiseWindow(*this);
}

// The tree widget belongs to the document, which deletes it before the
// splitter's children go. By then this window is half destroyed, so the tree
// must no longer reach it through the event filter or its signals.
TfrmChildForm::~TfrmChildForm()
{
    // The panel works on the document, which goes before the window's children.
    delete m_settingsPanel;
    m_settingsPanel = nullptr;
    if (QTreeWidget *tree = m_document.tlTreeList.widget()) {
        tree->removeEventFilter(this);
        tree->disconnect(this);
    }
}

void TfrmChildForm::setResultsArea(QWidget *area)
{
    if (!area || area == m_resultsArea)
        return;
    m_splitter->replaceWidget(1, area);
    delete m_resultsArea;
    m_resultsArea = area;
}

void TfrmChildForm::formActivate()
{
    DocumentHost &host = Host();
    host.updateActionStates();
    EnableAddCommandsFor(m_document);
    host.showInstrumentIdentity(&m_document.InstrumentData);
    m_document.SaveCancelled = false;
    emit activated(this);
}

void TfrmChildForm::showSelectedItem()
{
    // The Open command shows the selected item once the document is read,
    // statuses evaluated; a half-read document is not laid out.
    if (m_document.Loading)
        return;
    if (StructTreeItem *item = m_document.tlTreeList.selected())
        Services().presentation->showItem(*this, item);
    else if (m_settingsPanel)
        m_settingsPanel->showNoItem();
}

void TfrmChildForm::closeEvent(QCloseEvent *event)
{
    if (!DocumentCommands::QueryClose(this)) {
        event->ignore();
        return;
    }
    event->accept();
    // What moves and Delete did to the attachment files since the last save is undone:
    // the document closes without keeping it.
    AttachmentReturns::returnAllOnClose(m_document);
    Host().documentWindowClosed(this);
    Host().showInstrumentIdentity(nullptr);
}

bool TfrmChildForm::event(QEvent *event)
{
    // The main window's activation reaches every document window; only the one in front
    // sets the main window's commands.
    if (event->type() == QEvent::WindowActivate && Host().activeDocumentWindow() == this)
        formActivate();
    return QWidget::event(event);
}

bool TfrmChildForm::eventFilter(QObject *watched, QEvent *event)
{
    // tlTreeListEnter: in the tree, Delete applies and Copy does not.
    if (watched == m_document.tlTreeList.widget() && event->type() == QEvent::FocusIn) {
        pmCopy->setEnabled(false);
        pmSelectAll->setEnabled(false);
        pmDelete->setEnabled(true);
    }
    return QWidget::eventFilter(watched, event);
}
