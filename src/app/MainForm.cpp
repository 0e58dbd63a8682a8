/*
 * Builds the main MDI window, connects its actions to commands and tracks the open document
 * windows. The constructor loads language and settings first, builds and wires the menus, then
 * reads the model and recent files. A triggered command runs inside guarded(), which hands it to
 * an object in m_commands or a method here and turns exceptions into messages. For enabled states,
 * actionStateInputs() gathers counters, port, model and active document, the rules return states
 * by action name, and applyStates() sets them. CreateDocumentWindow() tags and counts each
 * document; its destroyed signal undoes both, and runExitSequence() closes the documents before
 * saving settings.
 */
#include "app/MainForm.h"

#include "app/AboutTessaroval.h"
#include "app/DesktopLinks.h"
#include "app/EditionConstants.h"
#include "app/Language.h"
#include "app/LanguageChoice.h"
#include "app/QtLanguage.h"
#include "app/SettingsGroups.h"
#include "app/ToolBarLayout.h"
#include "app/Transfering.h"
#include "app/Wait.h"
#include "app/WindowListRules.h"
#include "app/integration/ShellLinkHost.h"
#include "common/ClipboardBuffer.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/ItemAdding.h"
#include "platform/PrinterList.h"
#include "platform/serial/QtSerialPort.h"
#include "results/markup/NumberedTexts.h"
#include "results/render/ClipboardGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Dynamic property that puts an action into the set returned by addItemActions(). Its presence is
// what counts, not its value: 0 marks the delete buttons and -1 the entry that adds all main
// conductors.
const char *const ItemTypeOfAction = "itemType";

void reportCommandFailure(const QString &what)
{
    // The catch-all branch of guarded() has no text to pass on, so an empty string arrives here
    // and is shown as plain "Error".
    UserMessages::information(what.isEmpty() ? QStringLiteral("Error") : what);
}

// Runs a command; nothing it throws leaves the event handler.
void guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &e) {
        reportCommandFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        reportCommandFailure(QString());
    }
}

// Delivers waiting events and then the deferred deletions, which processEvents() alone may leave
// queued. A closed document window is deleted that way, so without the second call it would still
// be in the MDI area's list when the exit loop counts the windows.
void processPendingMessages()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

TfrmMainForm::TfrmMainForm(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent)
    , sgClipBrd(ClipboardGrid::program())
    , clpClipBoard(new TOdlozisce(this))
    , m_programFolder(programFolder)
    , m_mdiArea(new QMdiArea(this))
    , m_background(new QWidget)
    , m_serialPort(std::make_unique<QtSerialPort>())
{
    setObjectName(QStringLiteral("frmMainForm"));

    // 1. Edition constants.
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(Edition::AppKey);
    QApplication::setApplicationVersion(Edition::AppVersion);
    setWindowTitle(Edition::ApplicationTitle);

    // 2.-7. Language, help file and logo.
    const StartupSettings settings = StartupSettings::load(m_programFolder);
    // The language has to be in place before the menus are built further down, because their
    // captions are set while they are built.
    Language = settings.language;
    LogoFileName = settings.logoFileName;
    SetLanguageFile(m_programFolder + QLatin1Char('/') + Language.LanguageFileName);
    QtLanguage::apply(Language.LanguageName);

    // 8. Printer check: the end is requested and start-up still completes.
    if (!PrinterList::anyPrinterInstalled()) {
        UserMessages::information(QStringLiteral("No printer installed. Application will be terminated!"));
        TerminateRequested = true;
    }

    createWidgets();
    m_ui.buildMenus(*this);
    m_ui.buildToolBars(*this, m_programFolder + QStringLiteral("/icons"));
    // 9. What this edition does not offer is hidden by the tables; 17. captions come with them.
    hideWhatEditionDoesNotOffer();
    // Has to follow the building of the menus and tool bars, since it looks the actions up by
    // name, and to precede the loop below over addItemActions(), which finds nothing until the
    // item-type property has been set here.
    wireCommands();

    // 11. Counters and states.
    DocumentCount = DownloadCounter = ImportCounter = DocumentSerial = NewStructureCounter = 0;
    // No document window exists yet, so the inputs are gathered without calling
    // m_commands.windows, which this constructor does not fill.
    UpdateActionStates();

    // 13. No item is selected: every add-item command is disabled.
    for (QAction *a : addItemActions())
        a->setEnabled(false);

    // 14. Recent files, then the model (which sets the protocol generation).
    SettingsGroups::LoadSetting(SettingsGroups::LastOpFiles, Model, RecentFileList);
    SettingsGroups::LoadSetting(SettingsGroups::InstrModel, Model, RecentFileList);
    // Shows the loaded model in the menu without saving it again, unlike chooseModel().
    checkModel(Model.checkedIndex());

    // 16. Numbered texts.
    fillNumberedTexts();
}

TfrmMainForm::~TfrmMainForm()
{
    // The document windows go with the MDI area after the members are gone: nothing of
    // theirs may call back into this window any more.
    m_mdiArea->disconnect(this);
    // The viewport outlives this destructor's body as a child of the window; a late resize would
    // otherwise reach eventFilter() when the members it uses no longer exist.
    m_mdiArea->viewport()->removeEventFilter(this);
    // Each tagged window has a destroyed handler that changes m_tags and the document count. The
    // windows are deleted by the QObject base, after m_tags itself is gone, so the handlers are
    // cut off here.
    for (const TfrmChildForm *window : m_tags.keys())
        disconnect(window, nullptr, this, nullptr);
}

void TfrmMainForm::createWidgets()
{
    const QString programIcon = m_programFolder + QStringLiteral("/icons/item_1.svg");
    if (QFileInfo::exists(programIcon))
        setWindowIcon(QIcon(programIcon));
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    m_mdiArea->setBackground(QColor(0x6b, 0x7b, 0x8c));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        // The signal also arrives with a null sub-window when none is active any more; then the
        // states are refreshed and no document is activated.
        UpdateActionStates();
        // A document window that comes to the front among the others is activated, as when
        // the main window itself is: the add commands and the instrument data follow it.
        if (auto *window = sub ? qobject_cast<TfrmChildForm *>(sub->widget()) : nullptr)
            window->formActivate();
    });

    // Background panel, shown until the first document window is created.
    m_background->setParent(m_mdiArea->viewport());
    m_background->setObjectName(QStringLiteral("panMainPanel"));
    m_background->setAutoFillBackground(true);
    QPalette palette = m_background->palette();
    palette.setColor(QPalette::Window, QColor(0x6b, 0x7b, 0x8c));
    m_background->setPalette(palette);
    auto *title = new QLabel(Edition::ApplicationTitle.trimmed(), m_background);
    QFont font = title->font();
    font.setPointSize(28);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 110);"));
    auto *version = new QLabel(Edition::AppVersion, m_background);
    version->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 110); font-size: 14pt;"));
    auto *layout = new QVBoxLayout(m_background);
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignCenter);
    layout->addWidget(version, 0, Qt::AlignCenter);
    layout->addStretch();
    // The background panel is not in a layout of the viewport, so eventFilter() has to follow the
    // viewport's resizing and fit the panel to it.
    m_mdiArea->viewport()->installEventFilter(this);

    clpClipBoard->setObjectName(QStringLiteral("clpClipBoard"));
}

void TfrmMainForm::hideWhatEditionDoesNotOffer()
{
    // The tables mark every hidden entry; the Window list entries are shown by the menu.
    if (QToolBar *secondVocabulary = toolBar(QStringLiteral("tbToolBar_AN")))
        secondVocabulary->hide();
}

void TfrmMainForm::fillNumberedTexts()
{
    NumberedTexts::program().loadFromLanguage();
}

QString TfrmMainForm::NumberedText(int n) const
{
    return NumberedTexts::program().text(n);
}

// Collects the actions that carry the item-type property. isValid() tests whether the property was
// set at all, so the values 0 and -1 are included too. The order is that of the action table, not
// of the menus.
QList<QAction *> TfrmMainForm::addItemActions() const
{
    QList<QAction *> list;
    for (QAction *a : m_ui.actions)
        if (a->property(ItemTypeOfAction).isValid())
            list.append(a);
    return list;
}

QToolBar *TfrmMainForm::toolBar(const QString &name) const
{
    for (QToolBar *bar : m_ui.toolBars)
        if (bar->objectName() == name)
            return bar;
    return nullptr;
}

// The windows are kept as QPointer and not owned: a pointer turns null when its window is deleted.
// Before this call they are all null, which is why the dialog commands test them first.
void TfrmMainForm::setShellWindows(TfrmLanguage *language, TfrmTransfering *transfer, TfrmWait *wait,
                                   TfrmAbout_Tessaroval *about)
{
    m_language = language;
    m_transfer = transfer;
    m_wait = wait;
    m_about = about;
}

TfrmTransfering *TfrmMainForm::transferWindow() const
{
    return m_transfer;
}

TfrmWait *TfrmMainForm::waitWindow() const
{
    return m_wait;
}

LinkHost &TfrmMainForm::linkHost()
{
    return downloadHost();
}

DownloadHost &TfrmMainForm::downloadHost()
{
    // Created on first use and kept for the rest of the run. The "debug" argument is read just
    // this once, so CommandLine has to be filled before the first call of linkHost() or
    // downloadHost(); an empty list gives an empty string and therefore no debug mode.
    if (!m_linkHost)
        m_linkHost = std::make_unique<ShellLinkHost>(*this, CommandLine.value(0) == QLatin1String("debug"));
    return *m_linkHost;
}

// ---------------------------------------------------------------- commands

void TfrmMainForm::wire(const char *name, std::function<void()> handler)
{
    // A name that has no action is skipped silently, so a misspelt name shows up as a command that
    // does nothing rather than as an error.
    QAction *a = action(QString::fromLatin1(name));
    if (!a)
        return;
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { guarded(handler); });
}

void TfrmMainForm::wireCommands()
{
    // These helpers look the command object up when a command runs, not while it is being wired.
    // That lets the constructor wire everything before m_commands is filled, but the objects must
    // be there before the first click.
    auto document = [this]() -> DocumentActions & { return *m_commands.document; };
    auto link = [this]() -> LinkActions & { return *m_commands.link; };
    auto reports = [this]() -> ReportActions & { return *m_commands.reports; };
    auto graphs = [this]() -> GraphActions & { return *m_commands.graphs; };

    // Tool buttons.
    wire("tbnNew", [=] { document().newStructure(); });
    wire("tbnOpen", [=] { document().open(); });
    wire("tbnSave", [=] { document().save(); });
    wire("tbnExit", [this] { close(); });
    wire("tbnDownLoad", [=] { link().download(); });
    wire("tbnSend", [=] { link().sendStructure(); });
    wire("tbnPVAnalyse", [=] { graphs().pvAnalyse(); });
    wire("tbnTableGr", [=] { graphs().showTable(); });
    wire("tbnGraph", [=] { graphs().drawGraph(); });
    wire("tbnMoveUpDn", [this] { tbnMoveUpDnClick(); });
    action(QStringLiteral("tbnMoveUpDn"))->setCheckable(true);  // a toggle: down while sibling moves are on
    wire("tbnCreateRep", [=] { reports().createProReport(); });
    wire("tbnPreviewRep", [=] { reports().previewProReport(); });
    wire("tbnViewLightRep", [=] { reports().lightReportPreview(); });
    wire("tbnViewStructure", [=] { reports().printStructure(); });
    for (const char *deleteButton : {"tbnDeleteInst", "tbnDeleteGen", "tbnDelete_AN", "mmStructDelIitem"})
        wire(deleteButton, [=] { document().deleteItem(); });

    // Add-item buttons and entries carry the type they add.
    const auto addItemActions = m_ui.actions;
    for (QAction *a : addItemActions) {
        const QString name = a->objectName();
        // A tool button counts as an add button when its data lies between 1 and 99. Buttons
        // without data read as 0 and are left out, as is a value of 100 or more; the "mmStrAdd"
        // entries below are accepted whatever their data.
        const bool addButton = name.startsWith(QLatin1String("tbn")) && a->data().toInt() > 0
            && a->data().toInt() < 100;
        const bool addEntry = name.startsWith(QLatin1String("mmStrAdd"));
        if (!addButton && !addEntry)
            continue;
        const int type = a->data().toInt();
        a->setProperty(ItemTypeOfAction, type);
        // The type is copied into the handler, so changing the action's data later does not change
        // what it adds.
        connect(a, &QAction::triggered, this, [=] { guarded([=] { document().addItem(type); }); });
    }
    // Gives the delete buttons the property after the loop, so they join addItemActions() and are
    // switched together with the add commands without getting an add handler of their own.
    for (const char *deleteButton : {"tbnDeleteInst", "tbnDeleteGen", "tbnDelete_AN"})
        action(QString::fromLatin1(deleteButton))->setProperty(ItemTypeOfAction, 0);
    // This name begins with "mmStruct", not "mmStrAdd", so the loop above passes it by and the
    // property has to be set separately.
    action(QStringLiteral("mmStructAddAllMainPrCond"))->setProperty(ItemTypeOfAction, -1);

    // File.
    wire("mmFileOpen", [=] { document().open(); });
    wire("mmFileClose", [=] { document().close(); });
    wire("mmFileSave", [=] { document().save(); });
    wire("mmFileSaveAs", [=] { document().saveAs(); });
    wire("mmFileHeadSetUp", [=] { reports().headerSetup(); });
    wire("mmFilePreview", [=] { reports().lightReportPreview(); });
    wire("mmFileCreatPROrep", [=] { reports().createProReport(); });
    wire("mmFilePrevPROrep", [=] { reports().previewProReport(); });
    wire("mmFilePrintStructure", [=] { reports().printStructure(); });
    wire("mmFileDrawGraph", [=] { graphs().drawGraph(); });
    wire("mmFileShowTable", [=] { graphs().showTable(); });
    wire("mmFileExport", [=] { graphs().exportResults(); });
    wire("mmFilePVAnalyse", [=] { graphs().pvAnalyse(); });
    wire("mmFileImport", [=] { document().import(); });
    // The handler keeps the position k, not a path: newest(k) is asked at the click, so the entry
    // opens whatever file stands at that place in the list by then.
    for (int k = 1; k <= RecentFiles::ShownCount; ++k)
        wire(QStringLiteral("mmFile_%1").arg(k).toLatin1().constData(),
             [=, this] { document().openFile(RecentFileList.newest(k)); });
    wire("mmFileExit", [this] { close(); });

    // Edit, Instrument, Structure, Config.
    wire("mmEditCopy", [=] { graphs().copy(); });
    wire("mmEditSelAll", [=] { graphs().selectAll(); });
    wire("mmInstrSendStruct", [=] { link().sendStructure(); });
    wire("mmInstrDownLoad", [=] { link().download(); });
    wire("mmInstrInstrData", [=] { link().instrumentData(); });
    wire("mmInstrPVModuls", [=] { link().pvModules(); });
    wire("mmStructNew", [=] { document().newStructure(); });
    wire("mmStructAddAllMainPrCond", [=] { document().addAllMainBondingConductors(); });
    wire("mmStructRedefAll", [=] { document().redefineAll(); });
    wire("mmStructName", [=] { document().structureNames(); });
    wire("mmStructInstall", [=] { document().installationNames(); });
    wire("mmConfigPort", [this] { mmConfigPortClick(); });
    wire("mmConfigLanguage", [this] { mmConfigLanguageClick(); });
    wire("mmConfigOptions", [=] { reports().options(); });

    // Window and Help.
    wire("mmWinCascade", [this] { cascadeWindows(); });
    wire("mmWinHoriz", [this] { tileWindows(Qt::Horizontal); });
    wire("mmWinVertic", [this] { tileWindows(Qt::Vertical); });
    wire("mmWinMinimize", [this] { minimizeWindows(); });
    for (int k = 1; k <= 13; ++k) {
        // The tag is read from the entry's data at the click, because mmWindowClick() assigns the
        // entries to documents anew each time the Window menu opens.
        QAction *entry = action(QStringLiteral("File_%1").arg(k));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, entry] {
            guarded([&] { ActivateDocumentWindow(entry->data().toInt()); });
        });
    }
    wire("mmHelpContents", [this] { mmHelpContentsClick(); });
    wire("mmHelpIndex", [this] { mmHelpContentsClick(); });
    wire("mmHelpAbout", [this] { mmHelpAboutClick(); });

    // Model entries.
    for (QAction *entry : m_ui.modelGroup->actions())
        connect(entry, &QAction::triggered, this, [this, entry] {
            // The data is used as a model index here, while checkModel() uses the same number as a
            // position in the group. Both have to agree, or the checked entry would differ from
            // the stored model.
            guarded([&] { chooseModel(entry->data().toInt()); });
        });

    // Menu-opening handlers.
    auto onOpen = [this](const char *menuName, void (TfrmMainForm::*handler)()) {
        // aboutToShow comes before the menu is drawn, so the handler can still set states,
        // captions and visibility for this opening.
        connect(menu(QString::fromLatin1(menuName)), &QMenu::aboutToShow, this,
                [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    onOpen("mmFile", &TfrmMainForm::mmFileClick);
    onOpen("mmEdit", &TfrmMainForm::mmEditClick);
    onOpen("mmStructure", &TfrmMainForm::mmStructureClick);
    onOpen("mmInstrument", &TfrmMainForm::mmInstrumentClick);
    onOpen("mmWindow", &TfrmMainForm::mmWindowClick);
}

// ---------------------------------------------------------------- states

ActionStateInputs TfrmMainForm::actionStateInputs() const
{
    ActionStateInputs in;
    in.documentCount = DocumentCount;
    in.portOpen = m_serialPort->isOpen();
    in.sendButtonAllowed = Model.sendButtonAllowed();
    in.sendMenuAllowed = Model.sendMenuAllowed();
    in.pvModulesAllowed = Model.pvModulesAllowed();
    // Without a document the fields of in.active keep their default values and m_commands.windows
    // is not touched.
    if (TfrmChildForm *active = ActiveDocument()) {
        in.active = m_commands.windows->describe(*active);
        // Set after the assignment, which replaces the whole structure and would overwrite an
        // earlier value.
        in.active.exists = true;
    }
    return in;
}

void TfrmMainForm::applyStates(const ActionStates &states)
{
    // Changes just the actions named in the map. Names without an action are skipped, and actions
    // the map does not name keep their present state.
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        if (QAction *a = action(it.key()))
            a->setEnabled(it.value());
}

void TfrmMainForm::UpdateActionStates()
{
    try {
        setWindowTitle(Edition::ApplicationTitle);
        const ActionStateInputs in = actionStateInputs();
        applyStates(ActionStateRules::refresh(in));
        // With the last document gone the toggle returns to its released state. setChecked() does
        // not emit triggered, so tbnMoveUpDnClick() does not run and the icon has to be changed
        // here as well.
        if (in.documentCount == 0) {
            QAction *moveUpDn = action(QStringLiteral("tbnMoveUpDn"));
            moveUpDn->setChecked(false);
            moveUpDn->setIcon(moveUpDnIcon(false));
        }
        const bool anyWindow = !m_mdiArea->subWindowList().isEmpty();
        for (const char *name : {"mmWinCascade", "mmWinHoriz", "mmWinVertic", "mmWinMinimize"})
            action(QString::fromLatin1(name))->setEnabled(anyWindow);
    } catch (...) {
        // A refresh that fails leaves the states set so far.
    }
}

void TfrmMainForm::mmFileClick()
{
    applyStates(ActionStateRules::fileMenu(actionStateInputs()));
    const int n = RecentFileList.count();
    action(QStringLiteral("mmFileRecentSeparator"))->setVisible(n > 0);
    // The positions count from 1. With three files in the list, entries 1 to 3 get captions and
    // are shown while the rest are hidden; with none, the separator disappears too.
    for (int k = 1; k <= RecentFiles::ShownCount; ++k) {
        QAction *entry = action(QStringLiteral("mmFile_%1").arg(k));
        entry->setVisible(n >= k);
        if (n >= k)
            entry->setText(RecentFileList.menuCaption(k));
    }
}

void TfrmMainForm::mmEditClick()
{
    applyStates(ActionStateRules::editMenu(actionStateInputs()));
}

void TfrmMainForm::mmStructureClick()
{
    applyStates(ActionStateRules::structureMenu(actionStateInputs()));
}

void TfrmMainForm::mmInstrumentClick()
{
    applyStates(ActionStateRules::instrumentMenu(actionStateInputs()));
}

// ---------------------------------------------------------------- model

void TfrmMainForm::checkModel(int modelIndex)
{
    // setChecked() does not emit triggered, so this neither calls chooseModel() nor saves
    // anything. An index outside the group leaves the check marks as they are.
    const auto entries = m_ui.modelGroup->actions();
    if (modelIndex >= 0 && modelIndex < entries.size())
        entries.at(modelIndex)->setChecked(true);
}

void TfrmMainForm::chooseModel(int modelIndex)
{
    checkModel(modelIndex);
    Model.choose(modelIndex); // checks the entry and takes its protocol generation
    // Saving and the refresh after it both read Model, so they have to come after choose().
    SettingsGroups::SaveSetting(SettingsGroups::InstrModel, Model, RecentFileList);
    UpdateActionStates();
}

// ---------------------------------------------------------------- document windows

TfrmChildForm *TfrmMainForm::CreateDocumentWindow(const QString &path, const QString &title)
{
    TfrmChildForm *window = m_commands.windows->createWindow();
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(window);
    // Closing the sub-window deletes it together with the document inside. The count, the tag
    // table and the exit loop depend on that, since they react to the deletion and not to the
    // closing.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(windowIcon());
    sub->setWindowTitle(WindowListRules::documentCaption(path, title));
    window->setWindowTitle(sub->windowTitle());
    m_background->hide();

    // The count is taken before it is raised, so the first window is placed with 0 and the second
    // with 1.
    const int offset = WindowListRules::cascadeOffset(DocumentCount, m_commands.windows->treeScrollBarWidth(*window));
    sizeDocumentWindow(sub);
    sub->move(offset, offset);
    // A document opened at start-up comes before the main window has its final size: it
    // follows the client area until the main window is shown and active.
    if (!isVisible())
        m_windowsAwaitingFinalSize.append(sub);

    ++DocumentCount;
    // The serial is not lowered when a window closes, so a tag is not given out twice. Open three
    // documents, close the second and open another: the tags are 1, 3 and 4, while the count is 3.
    // Tags start at 1, which leaves 0 free for "unknown" in documentTag().
    ++DocumentSerial;
    m_tags.insert(window, DocumentSerial);
    // When destroyed is emitted the document part of the object is already gone, so the pointer
    // serves purely as a key and must not be dereferenced. The tag is removed before the states
    // are refreshed.
    connect(window, &QObject::destroyed, this, [this, window] {
        m_tags.remove(window);
        onDocumentWindowDestroyed();
    });
    m_commands.windows->prepareNewWindow(*window, path);
    // A click on the toggle reaches just the windows open at that moment, so a new one has to take
    // over the current mode here.
    m_commands.windows->setSiblingMoveMode(*window, action(QStringLiteral("tbnMoveUpDn"))->isChecked());
    sub->show();
    return window;
}

void TfrmMainForm::sizeDocumentWindow(QMdiSubWindow *sub)
{
    if (!isVisible() && layout()) {
        // Lays out the client area of a window that is not shown yet.
        layout()->invalidate();
        layout()->activate();
    }
    sub->resize(WindowListRules::documentWindowSize(m_mdiArea->contentsRect().size()));
}

void TfrmMainForm::sizeWindowsAwaitingFinalSize()
{
    // Pointers to windows closed in the meantime are null and skipped. The list is not emptied
    // here, because several resizes may come before the main window is first activated; event()
    // clears it then.
    for (const QPointer<QMdiSubWindow> &sub : std::as_const(m_windowsAwaitingFinalSize))
        if (sub)
            sizeDocumentWindow(sub);
}

void TfrmMainForm::onDocumentWindowDestroyed()
{
    DocumentCount = std::max(0, DocumentCount - 1);
    // During the exit sequence the refresh for every single closed window is left out;
    // runExitSequence() makes one refresh if the exit is broken off.
    if (!m_closing)
        UpdateActionStates();
}

TfrmChildForm *TfrmMainForm::ActiveDocument() const
{
    // currentSubWindow() still names a window while the application itself is not active. If there
    // is none, the most recently active one is taken, which is last in activation-history order.
    // The result is null when there is no sub-window or it holds something other than a document.
    QMdiSubWindow *sub = m_mdiArea->currentSubWindow();
    if (!sub) {
        const auto history = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!history.isEmpty())
            sub = history.last();
    }
    return sub ? qobject_cast<TfrmChildForm *>(sub->widget()) : nullptr;
}

QList<TfrmChildForm *> TfrmMainForm::DocumentWindows() const
{
    QList<TfrmChildForm *> windows;
    // Sub-windows whose content is no document, or that have not been given a tag yet, are left
    // out.
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto *window = qobject_cast<TfrmChildForm *>(sub->widget()); window && m_tags.contains(window))
            windows.append(window);
    return windows;
}

int TfrmMainForm::documentTag(const TfrmChildForm *window) const
{
    return m_tags.value(window, 0);
}

void TfrmMainForm::ActivateDocumentWindow(int tag)
{
    for (TfrmChildForm *window : DocumentWindows()) {
        if (documentTag(window) != tag)
            continue;
        auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        // A minimized window is restored first, as activating it alone would leave it as an icon
        // bar. A tag that matches no open document ends the loop without any effect.
        if (sub && sub->isMinimized())
            sub->showNormal();
        if (sub)
            m_mdiArea->setActiveSubWindow(sub);
        window->setFocus();
        return;
    }
}

void TfrmMainForm::mmWindowClick()
{
    // Every entry is cleared first, so documents closed since the last opening leave no stale line
    // behind.
    for (int k = 1; k <= 13; ++k) {
        QAction *entry = action(QStringLiteral("File_%1").arg(k));
        entry->setVisible(false);
        entry->setChecked(false);
    }
    QList<WindowListRules::DocumentWindowInfo> windows;
    const TfrmChildForm *active = ActiveDocument();
    for (TfrmChildForm *window : DocumentWindows())
        windows.append({documentTag(window), m_commands.windows->fileName(*window), window == active});
    const QList<WindowListRules::ListEntry> entries = WindowListRules::listEntries(windows);
    // The list starts at File_2, and File_1 stays hidden. Indexes 0 to 11 fill File_2 to File_13,
    // so there is room for 12 entries and listEntries() must not return more.
    for (qsizetype k = 0; k < entries.size(); ++k) {
        QAction *entry = action(QStringLiteral("File_%1").arg(k + 2));
        entry->setData(entries.at(k).tag);
        entry->setText(entries.at(k).caption);
        entry->setChecked(entries.at(k).checked);
        entry->setVisible(true);
    }
}

void TfrmMainForm::cascadeWindows()
{
    m_mdiArea->cascadeSubWindows();
}

void TfrmMainForm::tileWindows(Qt::Orientation orientation)
{
    // Minimized windows are left out before the tiles are counted, so they take up no space: of
    // five windows with two minimized, three share the whole area.
    QList<QMdiSubWindow *> shown;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized())
            shown.append(sub);
    const QRect area = m_mdiArea->viewport()->rect();
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown.at(i)->setGeometry(WindowListRules::tileRect(area, static_cast<int>(shown.size()), static_cast<int>(i),
                                                           orientation == Qt::Horizontal));
}

void TfrmMainForm::minimizeWindows()
{
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        sub->showMinimized();
}

QIcon TfrmMainForm::moveUpDnIcon(bool pressed) const
{
    const QString path = m_programFolder
        + (pressed ? QStringLiteral("/icons/tbnMoveUpDn_pressed.svg") : QStringLiteral("/icons/tbnMoveUpDn.svg"));
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

void TfrmMainForm::tbnMoveUpDnClick()
{
    QAction *toggle = action(QStringLiteral("tbnMoveUpDn"));
    // Qt flips a checkable action before it emits triggered, so this is already the new state.
    const bool pressed = toggle->isChecked();
    toggle->setIcon(moveUpDnIcon(pressed));
    for (TfrmChildForm *window : DocumentWindows())
        m_commands.windows->setSiblingMoveMode(*window, pressed);
}

// ---------------------------------------------------------------- tool-bar layout

void TfrmMainForm::applyToolBarLayout()
{
    const QList<QToolBar *> &bars = m_ui.toolBars;
    if (bars.size() < 4)
        return;
    // The preferred widths are used, not the present ones, which depend on the current
    // arrangement.
    ToolBarLayout::BarWidths widths{bars[0]->sizeHint().width(), bars[1]->sizeHint().width(),
                                    bars[2]->sizeHint().width(), bars[3]->sizeHint().width()};
    const std::array<int, 4> rows = ToolBarLayout::rows(width(), widths);
    // All four bars are taken out before any is put back, so they return in index order and old
    // breaks do not pile up. The break is removed first, because it is found through its bar,
    // which must still be in the window.
    for (int i = 0; i < 4; ++i) {
        removeToolBarBreak(bars[i]);
        removeToolBar(bars[i]);
    }
    for (int i = 0; i < 4; ++i) {
        // A break is added where the row number changes. Rows 0, 0, 1, 1 give one break before the
        // third bar and so two lines of two bars.
        if (i > 0 && rows[i] != rows[i - 1])
            addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bars[i]);
        // removeToolBar() also hides the bar, so it has to be shown again.
        bars[i]->show();
    }
}

bool TfrmMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The bars come first because their rows decide how much height is left for the documents.
        // Each step is guarded by itself, so a failure in the first does not prevent the second.
        // After this the list is cleared, and later resizing leaves the document windows alone.
        guarded([this] { applyToolBarLayout(); });
        guarded([this] { sizeWindowsAwaitingFinalSize(); });
        m_windowsAwaitingFinalSize.clear();
    }
    return QMainWindow::event(event);
}

bool TfrmMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdiArea->viewport() && event->type() == QEvent::Resize) {
        m_background->setGeometry(m_mdiArea->viewport()->rect());
        guarded([this] { sizeWindowsAwaitingFinalSize(); });
    }
    // The event is only observed here: the base class result lets it travel on to the viewport,
    // which the MDI area needs for its own layout.
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- dialogs of the shell

void TfrmMainForm::mmConfigLanguageClick()
{
    if (!m_language || m_language->exec() != QDialog::Accepted)
        return;
    // An empty result ends the command with no message and leaves ChosenLanguageName as it was, so
    // the exit sequence sees no change of language.
    const std::optional<LanguageChoice::StoredChoice> stored =
        LanguageChoice::storeConfirmedChoice(m_language->selectedIndex(), m_language->LanguageList);
    if (!stored)
        return;
    UserMessages::information(LangText(QStringLiteral("msgChangeLanguage_70")));
    // Like the language file's texts, Qt's own texts and the locale keep the
    // language of this run until the next start.
    Language.ChosenLanguageName = stored->languageName;
}

void TfrmMainForm::mmConfigPortClick()
{
    // This inner handler makes a failure silent; without it the exception would reach guarded()
    // and be shown as a message. The refresh is needed because the port's open state is one of the
    // inputs of the rules.
    try {
        if (m_commands.link->comPort())
            UpdateActionStates();
    } catch (...) {
        // Port settings failures are swallowed.
    }
}

void TfrmMainForm::mmHelpContentsClick()
{
    // isFile() is false for a missing file, a folder and an empty name alike, so all three give
    // the "not found" message; the second message is for a file that exists but could not be
    // opened.
    if (!QFileInfo(Language.HelpFileName).isFile()) {
        UserMessages::information(LangText(QStringLiteral("msgHelpNotFound_50")));
        return;
    }
    if (!DesktopLinks::open(QUrl::fromLocalFile(Language.HelpFileName)))
        UserMessages::information(LangText(QStringLiteral("msgHelpNotOpened_70")) + QLatin1Char('\n')
                                  + QDir::toNativeSeparators(Language.HelpFileName));
}

void TfrmMainForm::mmHelpAboutClick()
{
    if (m_about)
        m_about->exec();
}

// ---------------------------------------------------------------- exit

void TfrmMainForm::closeEvent(QCloseEvent *event)
{
    // Starts as false so that an exception inside the sequence, which guarded() reports, keeps the
    // window open.
    bool mayEnd = false;
    guarded([&] { mayEnd = runExitSequence(); });
    if (mayEnd) {
        event->accept();
        QApplication::quit();
    } else {
        event->ignore();
    }
}

bool TfrmMainForm::closeDocumentWindowsOneByOne()
{
    // The number of rounds is fixed at the start, so windows opened while others are closing
    // cannot prolong the loop; they make the final emptiness test fail instead.
    const int rounds = static_cast<int>(m_mdiArea->subWindowList().size());
    for (int round = 0; round < rounds; ++round) {
        TfrmChildForm *window = ActiveDocument();
        if (!window)
            break;
        const qsizetype before = m_mdiArea->subWindowList().size();
        auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        if (sub)
            sub->close();
        else
            window->close();
        processPendingMessages();
        // A list that has not become shorter means the document refused to close, which stops the
        // exit. With three windows and a refusal by the second, the list goes from 3 to 2 and then
        // stays at 2: the first remains closed and the other two stay open.
        if (m_mdiArea->subWindowList().size() >= before)
            return false;
        processPendingMessages();
    }
    return m_mdiArea->subWindowList().isEmpty();
}

bool TfrmMainForm::runExitSequence()
{
    if (UserMessages::question(LangText(QStringLiteral("msgTerminate_35")), QStringLiteral("mbcConfirmation_20"))
        != UserMessages::Answer::Yes)
        return false;
    m_closing = true;
    const bool allClosed = closeDocumentWindowsOneByOne();
    m_closing = false;
    if (!allClosed) {
        // Makes up for the refreshes suppressed while m_closing was set, as some documents may
        // have closed before one refused.
        UpdateActionStates();
        return false;
    }
    // The two names differ when another language was confirmed during this run, which takes effect
    // at the next start.
    if (Language.ChosenLanguageName != Language.LanguageName)
        m_commands.document->clearStructureNames();
    // Reached only when every document has closed, so an exit that is broken off writes no
    // settings.
    SettingsGroups::SaveSetting(SettingsGroups::InstrModel, Model, RecentFileList);
    SettingsGroups::SaveSetting(SettingsGroups::LastOpFiles, Model, RecentFileList);
    processPendingMessages();
    return true;
}
