#include "support/TestEnvironment.h"
#include "support/UnansweredDialogGuard.h"

#include "common/UserMessages.h"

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

    // A modal box would wait for a person that never comes: a message that no
    // test expected fails the running test and is answered as if closed.
    UserMessages::setResponder([](const UserMessages::Message &message) {
        ADD_FAILURE() << "Unexpected message box: " << message.text.toStdString();
        return message.kind == UserMessages::Kind::QuestionWithCancel ? UserMessages::Answer::Cancel
               : message.kind == UserMessages::Kind::Question        ? UserMessages::Answer::No
                                                                     : UserMessages::Answer::Ok;
    });
    // Any other modal dialog that nobody answers fails the running test and is closed.
    UnansweredDialogGuard unansweredDialogs;
    return RUN_ALL_TESTS();
}
