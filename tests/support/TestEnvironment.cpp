/*
 * Finds the folders tests use, letting environment variables override the built-in output and
 * fixture paths.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TestEnvironment {

QString outputFolder()
{
    QString folder = qEnvironmentVariable("KALIVANT_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QStringLiteral(KALIVANT_DEFAULT_TEST_OUTPUT);
    QDir().mkpath(folder);
    return folder;
}

QString fixturesFolder()
{
    const QString folder = qEnvironmentVariable("KALIVANT_FIXTURES");
    return folder.isEmpty() ? QStringLiteral(KALIVANT_DEFAULT_FIXTURES) : folder;
}

QString privateHome()
{
    // Created on the first call and shared by later ones; the folder is removed at normal process
    // exit.
    static QTemporaryDir home;
    return home.path();
}

}
