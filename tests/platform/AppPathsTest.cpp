/*
 * Checks that the writable folders lie under the private home of the tests and are created when
 * asked for, and that a test can replace the program folder and then put it back.
 */
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "support/TestEnvironment.h"

TEST(AppPaths, WritableFoldersLieInThePrivateHomeAndAreCreated)
{
    const QString data = AppPaths::dataFolder();
    EXPECT_TRUE(data.startsWith(TestEnvironment::privateHome())) << data.toStdString();
    EXPECT_TRUE(QFileInfo(data).isDir());

    // Removed first, so that the next call has to create the folder again.
    QDir(AppPaths::resultsFolder()).removeRecursively();
    const QString results = AppPaths::resultsFolder();
    EXPECT_EQ(results, data + QStringLiteral("/Results"));
    EXPECT_TRUE(QFileInfo(results).isDir());
    EXPECT_EQ(AppPaths::dataFile("StructureNames.ini"), data + QStringLiteral("/StructureNames.ini"));
}

TEST(AppPaths, ProgramFolderCanBeSetForTests)
{
    QTemporaryDir folder;
    // The added slash must be gone in programFolder() and not doubled in programFile().
    AppPaths::setProgramFolder(folder.path() + QStringLiteral("/"));
    EXPECT_EQ(AppPaths::programFolder(), QDir::cleanPath(folder.path()));
    EXPECT_EQ(AppPaths::programFile("English.ini"), folder.path() + QStringLiteral("/English.ini"));
    AppPaths::setProgramFolder(QString());
    EXPECT_NE(AppPaths::programFolder(), QDir::cleanPath(folder.path()));
    EXPECT_FALSE(AppPaths::programFolder().endsWith(u'/'));
}
