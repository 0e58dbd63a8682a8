#pragma once

#include "app/ActionStateRules.h"
#include "app/MainMenuBuilder.h"
#include "app/ModelSelection.h"
#include "app/RecentFiles.h"
#include "app/StartupSettings.h"
#include "app/commands/ShellCommands.h"
#include "common/InstrumentData.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

class ClipboardGrid;
class DownloadHost;
class QMdiArea;
class QMdiSubWindow;
class SerialPort;
class TfrmChildForm;
class TfrmLanguage;
class TfrmTransfering;
class TfrmWait;
class TfrmAbout_Tessaroval;
class TOdlozisce;
class LinkHost;
class ShellLinkHost;

// The main window: an MDI frame with the menus and tool bars, holder of the state that
// several subsystems share (language, model and protocol generation, counters, recent
// files, the identity of the last instrument, numbered texts, the clipboard grid).
class TfrmMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // Runs the creation handler (FormCreate): edition constants, language, settings,
    // menus and captions. programFolder holds the main INI, language files and icons.
    explicit TfrmMainForm(const QString &programFolder, QWidget *parent = nullptr);
    ~TfrmMainForm() override;

    // --- program-wide state ---
    LanguageState Language;
    QString LogoFileName;
    int DocumentCount = 0;
    int DocumentSerial = 0;
    int NewStructureCounter = 0;
    int DownloadCounter = 0;
    int ImportCounter = 0;
    RecentFiles RecentFileList;
    ModelSelection Model;
    TInstrumentData InstrumentData;
    // Rows 0 to 600 of the numbered texts ("text" + n); other numbers read as empty.
    // The table is the one the result mark-up reads (NumberedTexts::program()).
    QString NumberedText(int n) const;
    // Scratch grid of copy and export with its counters: the one the result renderer
    // writes (ClipboardGrid::program()).
    ClipboardGrid &sgClipBrd;
    TOdlozisce *clpClipBoard;
    SerialPort &scRS232() { return *m_serialPort; }
    // The printer check or the language check asked the program to end after start-up.
    bool TerminateRequested = false;
    const QString &programFolder() const { return m_programFolder; }

    int ProtocolGeneration() const { return Model.protocolGeneration(); }

    // --- windows that live for the whole run and that the shell uses ---
    void setShellWindows(TfrmLanguage *language, TfrmTransfering *transfer, TfrmWait *wait,
                         TfrmAbout_Tessaroval *about);
    TfrmTransfering *transferWindow() const;
    TfrmWait *waitWindow() const;
    ShellCommands &commands() { return m_commands; }
    // What the instrument link uses of this window (transfer window, model, identity);
    // the Download command uses the same object as its DownloadHost.
    LinkHost &linkHost();
    DownloadHost &downloadHost();
    // Command-line arguments after the program name.
    QStringList CommandLine;

    // --- document windows ---
    // The one factory of document windows: a new window with its caption, position and tag.
    TfrmChildForm *CreateDocumentWindow(const QString &path, const QString &title = QString());
    TfrmChildForm *ActiveDocument() const;
    QList<TfrmChildForm *> DocumentWindows() const; // in the MDI area's order
    int documentTag(const TfrmChildForm *window) const;
    void ActivateDocumentWindow(int tag);
    QMdiArea *mdiArea() const { return m_mdiArea; }
    QWidget *panMainPanel() const { return m_background; }

    // --- menus, actions, states ---
    QAction *action(const QString &name) const { return m_ui.actions.value(name); }
    QMenu *menu(const QString &name) const { return m_ui.menus.value(name); }
    QToolBar *toolBar(const QString &name) const;
    // Add-item buttons and entries (Tag = item type), the Delete buttons (Tag 0) and the
    // entry that adds all main bonding conductors: what EnableChildItemActions sets.
    QList<QAction *> addItemActions() const;
    void UpdateActionStates();
    ActionStateInputs actionStateInputs() const;
    void chooseModel(int modelIndex);   // a click on a Model-menu entry
    void checkModel(int modelIndex);    // checks an entry without storing it
    void applyToolBarLayout();          // FormActivate

    // Menu-opening handlers.
    void mmFileClick();
    void mmEditClick();
    void mmStructureClick();
    void mmInstrumentClick();
    void mmWindowClick();

    // Commands of the shell itself.
    void mmConfigLanguageClick();
    void mmConfigPortClick();
    void mmHelpContentsClick();
    void mmHelpAboutClick();
    void tbnMoveUpDnClick();
    void cascadeWindows();
    void tileWindows(Qt::Orientation orientation);
    void minimizeWindows();

    // The exit sequence; true when the program may end.
    bool runExitSequence();

    // The tool bars offer no menu to show or hide them: the edition fixes which ones show.
    QMenu *createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createWidgets();
    void hideWhatEditionDoesNotOffer();
    void fillNumberedTexts();
    void wireCommands();
    void wire(const char *name, std::function<void()> handler);
    void applyStates(const ActionStates &states);
    bool closeDocumentWindowsOneByOne();
    void onDocumentWindowDestroyed();
    void sizeDocumentWindow(QMdiSubWindow *sub);
    void sizeWindowsAwaitingFinalSize();
    QIcon moveUpDnIcon(bool pressed) const;

    QString m_programFolder;
    MainMenuBuilder m_ui;
    ShellCommands m_commands;
    QMdiArea *m_mdiArea;
    QWidget *m_background;
    std::unique_ptr<SerialPort> m_serialPort;
    std::unique_ptr<ShellLinkHost> m_linkHost;
    QHash<const TfrmChildForm *, int> m_tags;
    QPointer<TfrmLanguage> m_language;
    QPointer<TfrmTransfering> m_transfer;
    QPointer<TfrmWait> m_wait;
    QPointer<TfrmAbout_Tessaroval> m_about;
    bool m_closing = false;
    QList<QPointer<QMdiSubWindow>> m_windowsAwaitingFinalSize;
};
