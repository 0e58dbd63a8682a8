/*
 * Moves a file or a folder to a name whose parent folders may be missing, and checks that this
 * happens only when nothing holds the name. Each case builds a temporary folder, places the source
 * and whatever holds the target name, calls the move once and compares the disk with the expected
 * outcome. A refused move must leave the source, the holder of the name and the link's target
 * alone.
 */
#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// What holds the name a file or folder is moved to.
enum class AtTheName { Nothing, AFile, ALinkLeadingNowhere };

struct MoveCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    bool movesAFolder;   // else a file
    AtTheName atTheName;
    bool moves;
};

void PrintTo(const MoveCase &c, std::ostream *os)
{
    *os << c.name;
}

// In a fresh folder: "kept/photo.jpg" (or the folder "kept/files" holding "photo.jpg") is
// moved to "home/sub/photo.jpg" ("home/sub/files"), whose folders do not exist yet unless
// something holds the name. A link there leads to "elsewhere/written.jpg", in a folder
// that exists.
class MoveToAFreeName : public ::testing::TestWithParam<MoveCase>
{
protected:
    QString path(const char *relative) const { return m_folder.filePath(QString::fromLatin1(relative)); }

    static void write(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        // ASSERT needs a function that returns void, and it leaves only this helper; the calling
        // test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        // The marker keeps a file that cannot be opened apart from an empty one.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_folder;
};

const MoveCase MoveCases[] = {
    {"FileToAFreeName", false, AtTheName::Nothing, true},
    {"FolderToAFreeName", true, AtTheName::Nothing, true},
    {"FileOntoAFile", false, AtTheName::AFile, false},
    {"FileOntoALinkLeadingNowhere", false, AtTheName::ALinkLeadingNowhere, false},
    {"FolderOntoALinkLeadingNowhere", true, AtTheName::ALinkLeadingNowhere, false},
};

}

TEST_P(MoveToAFreeName, MovesOnlyWhereNothingHoldsTheName)
{
    const MoveCase &c = GetParam();
    const QString from = path(c.movesAFolder ? "kept/files" : "kept/photo.jpg");
    const QString to = path(c.movesAFolder ? "home/sub/files" : "home/sub/photo.jpg");
    const QString fileFrom = c.movesAFolder ? from + QStringLiteral("/photo.jpg") : from;
    const QString fileTo = c.movesAFolder ? to + QStringLiteral("/photo.jpg") : to;
    const QString linkTarget = path("elsewhere/written.jpg");
    write(fileFrom, "photo bytes");
    // With this folder in place a write through the link could succeed, so the check for an
    // untouched target means something.
    QDir().mkpath(QFileInfo(linkTarget).path());
    if (c.atTheName == AtTheName::AFile)
        write(to, "the file that holds the name");
    if (c.atTheName == AtTheName::ALinkLeadingNowhere)
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()) && QFile::link(linkTarget, to));

    EXPECT_EQ(FileMoves::toFreeName(from, to), c.moves);

    if (c.moves) {
        EXPECT_FALSE(QFileInfo::exists(from));
        EXPECT_EQ(read(fileTo), "photo bytes");
        return;
    }
    EXPECT_EQ(read(fileFrom), "photo bytes") << "what did not move stays where it was";
    EXPECT_FALSE(QFileInfo::exists(linkTarget)) << "nothing is written through the link";
    EXPECT_TRUE(QDir(QFileInfo(linkTarget).path()).isEmpty());
    if (c.atTheName == AtTheName::AFile)
        EXPECT_EQ(read(to), "the file that holds the name");
    // QFileInfo::exists follows links and gives false for one that leads nowhere, so the link is
    // checked by its target instead.
    if (c.atTheName == AtTheName::ALinkLeadingNowhere)
        EXPECT_EQ(QFileInfo(to).symLinkTarget(), linkTarget) << "the link stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveToAFreeName, ::testing::ValuesIn(MoveCases),
                         [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });
