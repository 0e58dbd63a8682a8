#pragma once

#include "app/MainForm.h"
#include "document/ChildForm.h"
#include "platform/SettingsKey.h"
#include "support/TestEnvironment.h"

#include <QCloseEvent>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace ShellTest {

// The shipped read-only data (main INI, language files, icons) of the source tree.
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

// Each test starts with an empty settings key; document windows are test windows.
class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override { clearSettings(); }
    void TearDown() override { clearSettings(); }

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

}
