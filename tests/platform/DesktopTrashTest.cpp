#include "platform/DesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

struct NameLengthCase
{
    const char *name;
    int bytes;      // of the file's name
    bool trashed;   // else it stays where it is
};

void PrintTo(const NameLengthCase &c, std::ostream *os)
{
    *os << c.name;
}

class TrashedNames : public ::testing::TestWithParam<NameLengthCase>
{
};

// The trash records an entry as "<name>.trashinfo", or "<name>-0001.trashinfo" when the
// name is taken there, and a file name has at most 255 bytes.
const NameLengthCase NameLengthCases[] = {
    {"LongestWithRoomForTheRecord", 240, true},
    {"TooLongForTheRecord", 250, false},
};

}

// Two files of the same name from two folders: the trash takes both, or leaves both where
// they are, and returns either way.
TEST_P(TrashedNames, GoWhenTheTrashCanRecordThemAndStayOtherwise)
{
    const NameLengthCase &c = GetParam();
    const QTemporaryDir folder;
    const QString name(c.bytes, QLatin1Char('n'));
    for (const QString &sub : {QStringLiteral("first"), QStringLiteral("second")}) {
        const QString path = folder.filePath(sub + QLatin1Char('/') + name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sub.toUtf8());
        file.close();

        const std::optional<DesktopTrash::Entry> entry = DesktopTrash::moveIn(path);

        ASSERT_EQ(entry.has_value(), c.trashed) << sub.toStdString();
        EXPECT_EQ(QFileInfo::exists(path), !c.trashed) << sub.toStdString();
        if (entry) {
            EXPECT_EQ(DesktopTrash::putBack(*entry), DesktopTrash::PutBack::Done);
            EXPECT_TRUE(QFileInfo::exists(path));
            ASSERT_TRUE(QFile::moveToTrash(path));  // leaves the name taken in the trash for the second file
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrashedNames, ::testing::ValuesIn(NameLengthCases),
                         [](const ::testing::TestParamInfo<NameLengthCase> &info) { return std::string(info.param.name); });
