/*
 * Checks a settings store that is addressed like a registry: an instance opens a key by its path,
 * then reads, writes and deletes values and subkeys there. A path with a leading backslash is
 * absolute, another one counts from the key already open, and a path outside the application's key
 * is refused. The stored values and the switch that makes open fail are shared by all instances,
 * so the fixture resets both after each test.
 */
#include "platform/SettingsKey.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include <stdexcept>

namespace {

// Each test works below its own subkey and removes it afterwards.
class SettingsKeyTest : public ::testing::Test
{
protected:
    static QString testPath(const QString &tail = QString())
    {
        QString path = SettingsKey::rootPath() + QStringLiteral("\\UnitTest");
        return tail.isEmpty() ? path : path + u'\\' + tail;
    }

    void TearDown() override
    {
        // Must come first: with the switch still on, the open below would fail and the test key
        // would stay behind.
        SettingsKey::setOpenFailsForTests(false);
        SettingsKey root;
        root.open(SettingsKey::rootPath(), true);
        root.deleteKey(QStringLiteral("UnitTest"));
    }
};

TEST_F(SettingsKeyTest, RootIsSoftwarePlusApplicationKey)
{
    EXPECT_EQ(SettingsKey::rootPath(), QStringLiteral("\\Software\\Tessaroval - PRO"));
}

TEST_F(SettingsKeyTest, StoresValuesAcrossInstances)
{
    {
        // This instance is gone before the second one opens the key, so the values must have
        // outlived it.
        SettingsKey key;
        ASSERT_TRUE(key.open(testPath(), true));
        key.writeString("Language", "NEDERLANDS");
        key.writeInteger("LangIndex", 1);
        key.writeBool("Flag", true);
    }
    SettingsKey key;
    ASSERT_TRUE(key.open(testPath(), false));
    EXPECT_EQ(key.currentPath(), testPath());
    EXPECT_EQ(key.readString("Language"), "NEDERLANDS");
    EXPECT_EQ(key.readInteger("LangIndex"), 1);
    EXPECT_TRUE(key.readBool("Flag"));
    EXPECT_TRUE(key.valueExists("LangIndex"));
    EXPECT_EQ(key.readString("Missing"), "");
    // Sorted so that the test does not depend on the order in which the names are listed.
    QStringList names = key.valueNames();
    names.sort();
    EXPECT_EQ(names, QStringList({"Flag", "LangIndex", "Language"}));
}

TEST_F(SettingsKeyTest, ReadIntegerThrowsOnMissingOrNonNumericValue)
{
    SettingsKey key;
    ASSERT_TRUE(key.open(testPath(), true));
    key.writeString("Text", "12a");
    key.writeString("Numeric", "34");
    // A missing or unreadable number throws, while a missing text simply reads as empty.
    EXPECT_THROW(key.readInteger("Missing"), std::runtime_error);
    EXPECT_THROW(key.readInteger("Text"), std::runtime_error);
    EXPECT_THROW(key.readBool("Missing"), std::runtime_error);
    EXPECT_EQ(key.readInteger("Numeric"), 34);
}

TEST_F(SettingsKeyTest, SubkeysRelativePathsAndDeletion)
{
    SettingsKey key;
    ASSERT_TRUE(key.open(testPath(), true));
    // Has no leading backslash, so it is taken from the key opened just before.
    ASSERT_TRUE(key.open(QStringLiteral("Names\\Deep"), true));
    EXPECT_EQ(key.currentPath(), testPath("Names\\Deep"));
    key.writeString("OBJECT", "Object");

    SettingsKey parent;
    ASSERT_TRUE(parent.open(testPath(), false));
    EXPECT_EQ(parent.subKeyNames(), QStringList({"Names"}));
    EXPECT_TRUE(parent.keyExists("Names"));
    EXPECT_TRUE(parent.keyExists(testPath("Names\\Deep")));
    EXPECT_TRUE(parent.deleteKey("Names"));
    EXPECT_FALSE(parent.keyExists("Names"));
    // This instance still stands on the deleted "Names\Deep" and must no longer find the value
    // there.
    EXPECT_FALSE(key.valueExists("OBJECT"));
}

TEST_F(SettingsKeyTest, OpenWithoutCreateFailsForAnEmptyKey)
{
    SettingsKey key;
    EXPECT_FALSE(key.open(testPath("Nothing"), false));
    EXPECT_FALSE(key.isOpen());
    // Without an open key even reading a text throws.
    EXPECT_THROW(key.readString("x"), std::runtime_error);
    EXPECT_TRUE(key.open(testPath("Nothing"), true));
}

TEST_F(SettingsKeyTest, DeleteValue)
{
    SettingsKey key;
    ASSERT_TRUE(key.open(testPath(), true));
    key.writeString("File_1", "a.TVX");
    EXPECT_TRUE(key.deleteValue("File_1"));
    EXPECT_FALSE(key.deleteValue("File_1"));
    EXPECT_FALSE(key.valueExists("File_1"));
}

TEST_F(SettingsKeyTest, PathsOutsideTheApplicationKeyAreRefused)
{
    SettingsKey key;
    // Asking to create the key makes no difference here.
    EXPECT_FALSE(key.open(QStringLiteral("\\Software\\Someone Else"), true));
}

TEST_F(SettingsKeyTest, TestHookMakesOpenFail)
{
    SettingsKey::setOpenFailsForTests(true);
    SettingsKey key;
    EXPECT_FALSE(key.open(testPath(), true));
    SettingsKey::setOpenFailsForTests(false);
    EXPECT_TRUE(key.open(testPath(), true));
}

}
