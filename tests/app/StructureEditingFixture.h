#pragma once

#include "ShellTestSupport.h"

#include "document/AttachmentFolder.h"
#include "document/DocumentCommands.h"
#include "document/ItemTypeMenu.h"
#include "document/StructureTreeView.h"
#include "support/RealMessageBoxes.h"
#include "support/TrashContents.h"

#include <QAction>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QUrl>

namespace ShellTest {

using FileContents = QMap<QString, QByteArray>;  // file name -> bytes

class StructureEditingInTheProgram : public WholeProgramFixture
{
protected:
    TfrmChildForm *newDocument(TfrmMainForm &main)
    {
        main.action("tbnNew")->trigger();
        return main.DocumentWindows().last();
    }
    // Selects the item as a click does and adds an item through the main window's action.
    StructTreeItem *addUnder(TfrmMainForm &main, TfrmChildForm *window, StructTreeItem *parent, const char *action)
    {
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
        select(window, parent);
        const int before = parent->childCount();
        main.action(action)->trigger();
        return parent->childCount() > before ? parent->childItem(parent->childCount() - 1) : nullptr;
    }
    void select(TfrmChildForm *window, StructTreeItem *item)
    {
        window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }
    // A Block added under the Object of a new document.
    StructTreeItem *newBlock(TfrmMainForm &main, TfrmChildForm *window)
    {
        return addUnder(main, window, window->document().tlTreeList.root()->childItem(0), "tbnBlock");
    }
    // Opens the type menu as the type button does and chooses the entry.
    void chooseType(TfrmChildForm *window, const char *entryName)
    {
        emit window->pmType->aboutToShow();
        for (QAction *entry : window->pmType->actions()) {
            if (entry->objectName() == QLatin1String(entryName))
                entry->trigger();
        }
        QApplication::processEvents();
    }
    // The names of the enabled add-item commands of the main window.
    QSet<QString> enabledAddCommands(TfrmMainForm &main)
    {
        QSet<QString> names;
        for (QAction *action : main.addItemActions()) {
            if (action->isEnabled())
                names.insert(action->objectName());
        }
        return names;
    }
    StructureTreeView *view(TfrmChildForm *window)
    {
        return static_cast<StructureTreeView *>(window->document().tlTreeList.widget());
    }
    // Drags the source window's selected item onto `onto` in the target window: the
    // drag's data come from the source tree, the drag events reach the target tree's
    // viewport. Returns whether the target accepted the drag over the item.
    bool dragAndDrop(TfrmChildForm *source, TfrmChildForm *target, StructTreeItem *onto)
    {
        StructureTreeView *to = view(target);
        to->scrollToItem(onto);
        const QPoint at = to->visualItemRect(onto).center();
        const std::unique_ptr<QMimeData> data(view(source)->dragData());
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to->viewport(), &enter);
        QDragMoveEvent move(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to->viewport(), &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to->viewport(), &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the drag itself must remove nothing";
        QApplication::processEvents();
        return true;
    }
};

// Two saved documents side by side: "Source.TVX" with an Object (ID 1) and a Block (ID 9)
// whose attachment file was named when the Block was called "Block 7", and "Target.TVX"
// with an Object (ID 1).
class AttachmentsInTheProgram : public StructureEditingInTheProgram
{
protected:
    static QByteArray documentText(const QByteArray &items)
    {
        return "Version: 3\r\n\r\n$InstrumentData%\r\n------\r\n\r\n$HeaderOperator%\r\n------\r\n\r\n"
               "$HeaderInstrData%\r\n------\r\n\r\n$EndTableData%\r\n------\r\n\r\n$ReportComments%\r\n------\r\n\r\n"
               "$StructureItems%\r\n"
            + items;
    }

    QString documentsFolder() const { return m_folder.path(); }
    QString source() const { return m_folder.filePath(QStringLiteral("Source.TVX")); }
    QString target() const { return m_folder.filePath(QStringLiteral("Target.TVX")); }
    QString sourceFiles() const { return Attachments::folderFor(source()); }
    QString targetFiles() const { return Attachments::folderFor(target()); }
    static QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    void writeDocuments(const QByteArray &blockName)
    {
        writeFileContent(source(), documentText("ID: 1\r\nPID: -1\r\nBID: -1\r\nName: Site\r\nType: 1\r\n----------1\r\n"
                                     "ID: 9\r\nPID: 1\r\nBID: -1\r\nName: " + blockName + "\r\nType: 2\r\n----------2\r\n"));
        QDir().mkpath(sourceFiles());
        writeFileContent(sourceFiles() + QStringLiteral("/Block 7_9_photo.jpg"), "jpeg bytes");
        writeFileContent(target(), documentText("ID: 1\r\nPID: -1\r\nBID: -1\r\nName: Other site\r\nType: 1\r\n----------1\r\n"));
    }

    // "Source.TVX" with the items and, in its attachment folder, the files.
    void writeSource(const QByteArray &items, const FileContents &files)
    {
        writeFileContent(source(), documentText(items));
        QDir().mkpath(sourceFiles());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFileContent(sourceFiles() + QLatin1Char('/') + it.key(), it.value());
    }

    static StructTreeItem *object(TfrmChildForm *window) { return window->document().tlTreeList.root()->childItem(0); }

    static FileContents contentsOf(const QString &folder)
    {
        FileContents contents;
        for (const QString &name : filesIn(folder))
            contents.insert(name, fileContent(folder + QLatin1Char('/') + name));
        return contents;
    }

    // Every file and folder below `folder`, by its path there, with the bytes of each file:
    // equal snapshots show that nothing below it changed.
    static FileContents everythingUnder(const QString &folder)
    {
        FileContents all;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            const QString name = QDir(folder).relativeFilePath(entry.filePath());
            if (entry.isSymLink())
                all.insert(name + QStringLiteral(" -> ") + entry.symLinkTarget(), QByteArray());
            else if (entry.isDir())
                all.insert(name + QLatin1Char('/'), QByteArray());
            else
                all.insert(name, fileContent(entry.filePath()));
        }
        return all;
    }

    // Deletes the item of that name through the tree's popup menu, the question answered Yes.
    void deleteNamed(TfrmChildForm *window, const QString &name)
    {
        StructTreeItem *item = itemNamed(window->document(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        select(window, item);
        RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
        window->pmDelete->trigger();
        EXPECT_EQ(itemNamed(window->document(), name), nullptr) << name.toStdString();
    }

    // Opened, the document holds just the items named (and the root), each listing its
    // files in its attachment menu.
    void expectMenusOf(const QString &document, const QMap<QString, QStringList> &entriesByItem)
    {
        TfrmChildForm *reopened = DocumentCommands::FileOpenAccept(document);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->document().tlTreeList.itemsInTreeOrder().size(), entriesByItem.size() + 1) << "and the root";
        for (auto it = entriesByItem.cbegin(); it != entriesByItem.cend(); ++it) {
            StructTreeItem *item = itemNamed(reopened->document(), it.key());
            ASSERT_NE(item, nullptr) << it.key().toStdString();
            QStringList entries = attachmentEntries(*reopened, item);
            entries.sort();
            EXPECT_EQ(entries, it.value()) << it.key().toStdString();
        }
    }

    static void bringToFront(TfrmMainForm &main, TfrmChildForm *window)
    {
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
    }

    // The Save tool button on a document with a file: no question.
    static void save(TfrmMainForm &main, TfrmChildForm *window)
    {
        bringToFront(main, window);
        main.action("tbnSave")->trigger();
        EXPECT_FALSE(window->document().Modified);
    }

    // File > Save As on the window, the dialog answered with the path and the message boxes
    // that open meanwhile by the presses; returns the boxes seen.
    static std::vector<RealMessageBoxes::SeenBox> trySaveAs(TfrmMainForm &main, TfrmChildForm *window,
                                                            const QString &path,
                                                            std::initializer_list<RealMessageBoxes::Press> presses)
    {
        bringToFront(main, window);
        RealMessageBoxes boxes(presses);
        SaveDialogAnswer answer(path);
        main.action("mmFileSaveAs")->trigger();
        return boxes.seen();
    }
    // trySaveAs, and the document is saved under that name.
    static std::vector<RealMessageBoxes::SeenBox> saveAs(TfrmMainForm &main, TfrmChildForm *window, const QString &path,
                                                         std::initializer_list<RealMessageBoxes::Press> presses = {})
    {
        const auto seen = trySaveAs(main, window, path, presses);
        EXPECT_EQ(window->document().FileName, path);
        EXPECT_FALSE(window->document().Modified);
        return seen;
    }

    // File > Close on the window, with its message boxes answered by the presses.
    static std::vector<RealMessageBoxes::SeenBox> closeAnswering(TfrmMainForm &main, TfrmChildForm *window,
                                                                 std::initializer_list<RealMessageBoxes::Press> presses)
    {
        bringToFront(main, window);
        RealMessageBoxes boxes(presses);
        main.action("mmFileClose")->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return boxes.seen();
    }

private:
    QTemporaryDir m_folder;
};

}
