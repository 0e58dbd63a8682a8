#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Point every per-user folder at a private temporary home before Qt reads them.
    const QString home = TestEnvironment::privateHome();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(".config").toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home).filePath(".local/share").toUtf8());
    qputenv("XDG_RUNTIME_DIR", QDir(home).filePath("runtime").toUtf8());
    QDir().mkpath(QDir(home).filePath("runtime"));
    QFile::setPermissions(QDir(home).filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QApplication app(argc, argv);
    QApplication::setOrganizationName("KalivantTests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
