/*
 * Gives an INI reader and writer real files in a temporary folder and checks what it reads, how
 * edits change the content and which bytes come out. Names are looked up without regard to case,
 * and the first match in the file counts. toBytes gives the content as bytes, while updateFile
 * puts it on disk and reports whether that worked. Some tests read the result through a second
 * instance, so that it comes from the disk and not from the first one's memory.
 */
#include "platform/IniFile.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("test.ini")) const { return dir.filePath(name); }

    void writeBytes(const QByteArray &bytes, const QString &name = QStringLiteral("test.ini"))
    {
        // The file closes when this object goes out of scope, so the bytes are on disk before a
        // test opens them.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(IniFileTest, ReadsLikeTheProfileApi)
{
    writeBytes("; leading comment\r\n"
               "[First]\r\n"
               "  Name = Value with blanks  \r\n"
               "Quoted=\"  kept  \"\r\n"
               "Empty=\r\n"
               "Number=42\r\n"
               "Bad=12x\r\n"
               "name=second of a duplicate key\r\n"
               "; comment=not a key\r\n"
               "[second]\n"
               "Key=unix line ends\n"
               "[First]\r\n"
               "Late=in a repeated section\r\n");
    const IniFile ini(path());

    // Both "Name" and "name" match; the first one in the file wins, and the blanks around its
    // value are dropped.
    EXPECT_EQ(ini.readString("FIRST", "NAME", "d"), "Value with blanks");
    EXPECT_EQ(ini.readString("first", "quoted"), "  kept  ");
    // A key with nothing after the equals sign exists, so it gives an empty text and not the
    // default.
    EXPECT_EQ(ini.readString("First", "Empty", "default"), "");
    EXPECT_EQ(ini.readString("First", "Missing", "default"), "default");
    EXPECT_EQ(ini.readString("Missing", "Name", "default"), "default");
    EXPECT_EQ(ini.readString("Second", "key"), "unix line ends");
    EXPECT_EQ(ini.readInteger("First", "Number", -1), 42);
    // The whole value has to be a number: "12x" gives the default, not 12.
    EXPECT_EQ(ini.readInteger("First", "Bad", -1), -1);
    EXPECT_EQ(ini.readInteger("First", "Missing", 7), 7);
    // The first section of a name is the one that counts.
    EXPECT_EQ(ini.readString("First", "Late", "none"), "none");
    EXPECT_FALSE(ini.valueExists("First", "; comment"));

    // The list shows a repeated section again, although lookups use only the first one.
    EXPECT_EQ(ini.sectionNames(), QStringList({"First", "second", "First"}));
    EXPECT_EQ(ini.keyNames("first"),
              QStringList({"Name", "Quoted", "Empty", "Number", "Bad", "name"}));
    const std::vector<std::pair<QString, QString>> pairs = {
        {"Name", "Value with blanks"}, {"Quoted", "  kept  "}, {"Empty", ""},
        {"Number", "42"},              {"Bad", "12x"},         {"name", "second of a duplicate key"}};
    EXPECT_EQ(ini.keyValues("FIRST"), pairs);
    EXPECT_TRUE(ini.keyValues("Missing").empty());
    EXPECT_TRUE(ini.sectionExists("SECOND"));
    EXPECT_TRUE(ini.valueExists("second", "KEY"));
}

TEST_F(IniFileTest, WritesBackInFileOrderWithCrLf)
{
    writeBytes("; keep me\n[B]\nx=1\n\n[A]\ny=2\n");
    IniFile ini(path());
    // The line is changed in place and keeps the key's spelling from the file: "x=1" becomes
    // "x=changed".
    ini.writeString("b", "X", "changed");
    // A new key goes after the section's last key, before the blank line that separates it from
    // [A].
    ini.writeString("B", "new", "added");
    // A section that does not exist yet is added at the end of the file.
    ini.writeInteger("C", "n", -5);
    ini.writeBool("A", "flag", true);
    ASSERT_TRUE(ini.updateFile());

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("; keep me\r\n"
                                         "[B]\r\nx=changed\r\nnew=added\r\n\r\n"
                                         "[A]\r\ny=2\r\nflag=1\r\n"
                                         "[C]\r\nn=-5\r\n"));
    const IniFile again(path());
    EXPECT_EQ(again.readInteger("c", "N"), -5);
    EXPECT_TRUE(again.readBool("a", "flag"));
}

TEST_F(IniFileTest, AValueCannotAddLinesToTheFile)
{
    IniFile ini(path());
    ini.writeString("Names", "OBJECT", "Hall\r\n[Injected]\nx=1");
    // Each line break, "\r\n" as well as "\n", becomes one blank, so the text stays on a single
    // line and starts no section.
    EXPECT_EQ(ini.toBytes(), QByteArray("[Names]\r\nOBJECT=Hall [Injected] x=1\r\n"));
    ASSERT_TRUE(ini.updateFile());
    const IniFile again(path());
    EXPECT_EQ(again.sectionNames(), QStringList({"Names"}));
}

TEST_F(IniFileTest, ErasesSectionsAndKeys)
{
    IniFile ini(path());
    ini.writeString("One", "a", "1");
    ini.writeString("One", "b", "2");
    ini.writeString("Two", "c", "3");
    ini.deleteKey("ONE", "A");
    ini.eraseSection("two");
    EXPECT_EQ(ini.keyNames("One"), QStringList({"b"}));
    EXPECT_EQ(ini.sectionValues("One"), QStringList({"b=2"}));
    EXPECT_FALSE(ini.sectionExists("Two"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[One]\r\nb=2\r\n"));
}

TEST_F(IniFileTest, DecodesUtf8OrTheCodePageAndWritesTheSameEncodingBack)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString codePage;
        QString expected;
    };
    const QString sectionMark = QStringLiteral("A\u00A7B"); // "A§B"
    // A lone 0xA7 is not valid UTF-8, so those bytes are read in the code page; an empty code page
    // name means windows-1252. The literals with \xA7 are split because the B after it would count
    // as a hex digit.
    const Case cases[] = {
        {"utf8", QByteArray("[L]\r\nk=A\xC2\xA7" "B\r\n"), QString(), sectionMark},
        {"windows-1252", QByteArray("[L]\r\nk=A\xA7" "B\r\n"), QString(), sectionMark},
        {"windows-1250", QByteArray("[L]\r\nk=\x8A" "koda\r\n"), "windows-1250",
         QStringLiteral("\u0160koda")},
        {"windows-1251", QByteArray("[L]\r\nk=\xC4\xE0\r\n"), "windows-1251",
         QStringLiteral("\u0414\u0430")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.bytes);
        IniFile ini(path(), c.codePage);
        EXPECT_EQ(ini.readString("L", "k"), c.expected);
        // Without edits the bytes must come back unchanged: the section mark stays C2 A7 in the
        // UTF-8 file and A7 in the windows-1252 one.
        EXPECT_EQ(ini.toBytes(), c.bytes);
    }
}

TEST_F(IniFileTest, MissingOrOversizedFileReadsAsEmpty)
{
    IniFile missing(path("none.ini"));
    EXPECT_FALSE(missing.fileExists());
    EXPECT_TRUE(missing.sectionNames().isEmpty());
    EXPECT_EQ(missing.readString("S", "k", "d"), "d");

    QFile file(path("big.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[S]\r\nk=v\r\n");
    // The file starts with a valid section and is then lengthened to one byte over the limit, so
    // its size is what makes load fail.
    ASSERT_TRUE(file.resize(IniFile::MaxFileSize + 1));
    file.close();
    IniFile big(path("big.ini"));
    EXPECT_FALSE(big.load());
    EXPECT_TRUE(big.sectionNames().isEmpty());
}

TEST_F(IniFileTest, UnwritableFileReportsFailure)
{
    // The folders do not exist, and updateFile is expected to fail rather than create them.
    IniFile ini(dir.filePath("no/such/folder/x.ini"));
    ini.writeString("S", "k", "v");
    EXPECT_FALSE(ini.updateFile());
}

}
