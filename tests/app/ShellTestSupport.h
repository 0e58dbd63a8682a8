#pragma once

#include "SaveDialogAnswer.h"

#include "app/MainForm.h"
#include "app/QtLanguage.h"
#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"
#include "document/ChildForm.h"
#include "document/StructTreeItem.h"
#include "platform/AppPaths.h"
#include "platform/SettingsKey.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"
#include "support/WindowFrames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace ShellTest {

using TestWindows::waitUntilFramed;

// The shipped read-only data (main INI, language files, icons) of the source tree.
// Types into a line edit as the keyboard does.
inline void typeText(QLineEdit *edit, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

inline QString resourcesFolder()
{
    return QDir(TestEnvironment::fixturesFolder()).absoluteFilePath(QStringLiteral("../../resources"));
}

// Empties the settings key: the next main window starts as on a first run.
inline void clearSettings()
{
    SettingsKey::setOpenFailsForTests(false);
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), true))
        return;
    for (const QString &name : key.valueNames())
        key.deleteValue(name);
    for (const QString &sub : key.subKeyNames())
        key.deleteKey(sub);
}

// The whole content of a file; empty when it cannot be read.
inline QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file whole; a file that cannot be written fails the test.
inline void writeFileContent(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline void writeSetting(const QString &name, const QString &value)
{
    SettingsKey key;
    key.open(SettingsKey::rootPath(), true);
    key.writeString(name, value);
}

inline std::optional<QString> readSetting(const QString &name)
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), false) || !key.valueExists(name))
        return std::nullopt;
    return key.readString(name);
}

// A copy of the shipped data that a test may change.
class ProgramFolderCopy
{
public:
    ProgramFolderCopy()
    {
        const QDir source(resourcesFolder());
        for (const QString &file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), m_dir.filePath(file));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A document window that closes without questions, or refuses to close while `refuse`
// is set (as an unsaved one whose Save As was cancelled does).
class TestDocument : public TfrmChildForm
{
public:
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!refuse); }
};

class TestWindowBridge : public DocumentWindowBridge
{
public:
    TfrmChildForm *createWindow() override { return last = new TestDocument; }
    TestDocument *last = nullptr;
};

// The first item of the document, in tree order, whose name is `name`; none when no item has it.
inline StructTreeItem *itemNamed(StructureDocument &document, const QString &name)
{
    for (StructTreeItem *item : document.tlTreeList.itemsInTreeOrder())
        if (item->itemData().Name == name)
            return item;
    return nullptr;
}

// Opens the tree's popup over the item as the user does and returns the attachment entries.
inline QStringList attachmentEntries(TfrmChildForm &window, StructTreeItem *item)
{
    window.document().tlTreeList.setSelected(item);
    QApplication::processEvents();
    emit window.pmEdit->aboutToShow();
    QMenu *submenu = window.findChild<QMenu *>(QStringLiteral("pmAttachments"));
    if (!submenu || !submenu->menuAction()->isVisible())
        return {};
    QStringList entries;
    for (QAction *entry : submenu->actions())
        entries.append(entry->text());
    return entries;
}

// Closes the main window as the title bar's close box does; true when it closed.
inline bool closeMainWindow(TfrmMainForm &main)
{
    QCloseEvent event;
    QApplication::sendEvent(&main, &event);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return event.isAccepted();
}

// Closes a document window as its close box does and opens the file again from the
// main window: the reopened window, or none when the program did not show exactly one.
inline TfrmChildForm *closeAndReopen(TfrmMainForm &main, TfrmChildForm &window, const QString &path)
{
    window.parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!main.DocumentWindows().isEmpty())
        return nullptr;
    main.commands().document->openFile(path);
    return main.DocumentWindows().size() == 1 ? main.DocumentWindows().first() : nullptr;
}

// More than one colour inside the rectangle of the picture: something is drawn there.
inline bool showsSomething(const QImage &picture, const QRect &area)
{
    const QRect inside = area.intersected(picture.rect());
    QSet<QRgb> colours;
    for (int y = inside.top(); y <= inside.bottom() && colours.size() < 2; y += 2)
        for (int x = inside.left(); x <= inside.right() && colours.size() < 2; x += 2)
            colours.insert(picture.pixel(x, y));
    return colours.size() > 1;
}

// Writes the widget's picture to the test output folder for review and returns the
// picture as written.
inline QImage writeScreenshot(QWidget &widget, const QString &fileName)
{
    const QString path = TestEnvironment::outputFolder() + QLatin1Char('/') + fileName;
    QFile::remove(path);
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    return QImage(path);
}

// Where a part of the shown widget lies in the widget's picture.
inline QRect areaInPicture(const QWidget &shown, const QWidget &part, const QImage &picture)
{
    const qreal scale = shown.width() > 0 ? qreal(picture.width()) / shown.width() : 1;
    const QRect area(part.mapTo(&shown, QPoint(0, 0)), part.size());
    return QRect((QPointF(area.topLeft()) * scale).toPoint(), (QSizeF(area.size()) * scale).toSize());
}

// Each test starts with an empty settings key and Qt's own texts in English; document
// windows are test windows.
class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override { clearSettings(); }
    void TearDown() override
    {
        clearSettings();
        QtLanguage::apply(QString()); // a main window in Dutch leaves Qt's texts in Dutch
    }

    TestWindowBridge *windows = nullptr; // of the last main window made

    std::unique_ptr<TfrmMainForm> makeMainForm(const QString &folder = resourcesFolder())
    {
        auto main = std::make_unique<TfrmMainForm>(folder);
        auto bridge = std::make_unique<TestWindowBridge>();
        windows = bridge.get();
        main->commands().windows = std::move(bridge);
        return main;
    }
};

// The main window with every subsystem wired in, started as the program starts it, in the
// language stored before start().
class WholeProgramFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        writeSetting("Language", "ENGLISH");
        AppPaths::setProgramFolder(resourcesFolder());
    }

    void TearDown() override
    {
        AppPaths::setProgramFolder(QString());
        ShellFixture::TearDown();
    }

    // Opens the documents named in the arguments before the main window is shown at
    // `size` (1280 x 800 unless given), as a document named on the command line is.
    std::unique_ptr<TfrmMainForm> start(const QStringList &arguments = {}, QSize size = QSize(1280, 800))
    {
        StartupSequence::Options options;
        options.programFolder = AppPaths::programFolder();
        options.arguments = arguments;
        options.reportWindowPauseMs = 0;
        options.installCommands = InstallSubsystemCommands;
        shellWindows = StartupSequence::run(options);
        std::unique_ptr<TfrmMainForm> main(shellWindows.main);
        main->resize(size);
        main->show();
        QApplication::processEvents();
        return main;
    }

    // The program as it starts with its stored port set to a device (an
    // instrument simulator's): the COM port dialog, created at start, applies
    // the stored port to the link.
    std::unique_ptr<TfrmMainForm> startOnPort(const QString &device)
    {
        qputenv("KALIVANT_EXTRA_PORTS", device.toLocal8Bit());
        writeSetting("COMPort", device);
        writeSetting("BaudRate", "0");
        std::unique_ptr<TfrmMainForm> main = start();
        qunsetenv("KALIVANT_EXTRA_PORTS");
        return main;
    }

    // The same, with the instrument model chosen before (the stored "InstrModel").
    std::unique_ptr<TfrmMainForm> startOnPort(const QString &device, const QString &model)
    {
        writeSetting("InstrModel", model);
        return startOnPort(device);
    }

    // A copy of a fixture that the program may open and change.
    QString fixtureCopy(const QString &relativePath, const QByteArray &extraLines = {})
    {
        const QString source = TestEnvironment::fixturesFolder() + "/" + relativePath;
        const QString target = m_folder.filePath(QFileInfo(source).fileName());
        QFile in(source);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(target);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.readAll() + extraLines);
        return target;
    }

    ShellWindows shellWindows;

private:
    QTemporaryDir m_folder;
};

}
