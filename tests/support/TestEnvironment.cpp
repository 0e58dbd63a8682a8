#include "support/TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TestEnvironment {

QString outputFolder()
{
    QString folder = qEnvironmentVariable("KALIVANT_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::current().filePath("test-output");
    QDir().mkpath(folder);
    return folder;
}

QString fixturesFolder()
{
    const QString folder = qEnvironmentVariable("KALIVANT_FIXTURES");
    return folder.isEmpty() ? QDir::current().filePath("fixtures") : folder;
}

QString privateHome()
{
    static QTemporaryDir home;
    return home.path();
}

}
