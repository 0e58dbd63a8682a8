/*
 * Decides which attachments count as runnable and checks that a name cannot reach outside the
 * attachment folder. The table test writes a file with a given name, content and permissions and
 * asks isRunnable about it. The second test calls open with a substitute opener and a message
 * recorder, so nothing is really launched.
 */
#include "DocumentTestSupport.h"

#include "common/UserMessages.h"
#include "document/AttachmentOpening.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct RunnableCase
{
    const char *name;
    const char *fileName;
    QByteArray content;
    bool executable;
    bool runnable;
};

class AttachmentRunnableTest : public ::testing::TestWithParam<RunnableCase>
{
protected:
    QTemporaryDir folder;
};

TEST_P(AttachmentRunnableTest, ProgramsScriptsAndDesktopEntriesAreNeverOpened)
{
    const RunnableCase &c = GetParam();
    const QString path = folder.filePath(QString::fromUtf8(c.fileName));
    DocumentTest::writeFile(path, c.content);
    // setPermissions replaces the whole set, so the execute bit is present only where the case
    // asks for it.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (c.executable)
        permissions |= QFile::ExeOwner;
    QFile::setPermissions(path, permissions);

    EXPECT_EQ(AttachmentOpening::isRunnable(path), c.runnable);
}

// One sign is enough: the same picture becomes runnable through its execute bit, the notes file
// through its "#!" line, the .sh file without such a line. The ELF bytes need their length of 8
// because the last one is zero, and the split literal keeps the E out of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Files, AttachmentRunnableTest,
    ::testing::Values(RunnableCase{"Pdf", "Fuse 3_12_plan.pdf", "%PDF-1.4\n%%EOF\n", false, false},
                      RunnableCase{"UpperCasePdf", "Fuse 3_12_PLAN.PDF", "%PDF-1.4\n%%EOF\n", false, false},
                      RunnableCase{"Picture", "Fuse 3_12_photo.jpg", "\xFF\xD8\xFF\xE0", false, false},
                      RunnableCase{"ExecutePermission", "Fuse 3_12_photo.jpg", "\xFF\xD8\xFF\xE0", true, true},
                      RunnableCase{"ShellScript", "Fuse 3_12_run.sh", "echo\n", false, true},
                      RunnableCase{"ScriptWithoutExtension", "Fuse 3_12_notes", "#!/bin/sh\necho run\n", false, true},
                      RunnableCase{"ElfProgram", "Fuse 3_12_tool", QByteArray("\x7F" "ELF\x02\x01\x01\0", 8), false, true},
                      RunnableCase{"DesktopEntry", "Fuse 3_12_open.desktop", "[Desktop Entry]\nExec=sh\n", false, true},
                      RunnableCase{"WindowsProgram", "Fuse 3_12_setup.EXE", "MZ", false, true}),
    [](const ::testing::TestParamInfo<RunnableCase> &info) { return std::string(info.param.name); });

TEST(AttachmentOpening, ANameCannotLeaveTheAttachmentFolder)
{
    DocumentTest::useEnglish();
    QTemporaryDir folder;
    const QString attachments = folder.filePath(QStringLiteral(".Site.KVD_data"));
    QDir().mkpath(attachments);
    // The file really exists one level above the attachments, so the Missing verdict comes from
    // the name and not from an absent file.
    DocumentTest::writeFile(folder.filePath(QStringLiteral("Fuse 3_12_out.pdf")), "%PDF-1.4\n");
    bool opened = false;
    AttachmentOpening::setOpenerForTests([&opened](const QUrl &) { return opened = true; });
    UserMessages::Recorder messages;

    EXPECT_EQ(AttachmentOpening::open(attachments, QStringLiteral("../Fuse 3_12_out.pdf")),
              AttachmentOpening::Verdict::Missing);
    // The opener holds a reference to the local variable opened, so it must be taken out before
    // the test ends.
    AttachmentOpening::setOpenerForTests({});
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages.texts(), QStringList{LangText(QStringLiteral("msgFileNotExist_35"))});
}

}
