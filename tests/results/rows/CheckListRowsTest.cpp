// Rows of the visual inspection (codes 16, 43) and of the inspection
// schedules and check lists (codes 22 to 24, 30 to 32, 36 to 39).

#include "results/rows/RowCases.h"
#include "support/QtPrinters.h"

#include "common/LangText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VisualRows, OnePageOfAList)
{
    ExpectRowLines({
        // The list number counts backwards: "3" is the first page of list WS. Items
        // beyond the answers are shown without a symbol.
        {"F;16;3;5;1120;",
         {"X#PR#L1#K316: #K552#Cb#AR#K000", "X#PR#L2 #S344 Cables are suitable for the installation method",
          "X#PR#L2 #S344 Current-carrying capacity is adequate", "X#PR#L2 #S342 Voltage drop is acceptable",
          "X#PR#L2 #S343 Conductors are correctly identified", "X#PR#L2 Cables are protected against mechanical damage",
          "X#PR#L2 Cable routes lie within the permitted zones", "X#PR#L2 Cables are supported and fixed"},
         WideTable()},
        // Status 4 has no suffix; answers beyond the page's items are not shown.
        {"F;16;0;4;1111111;", {"X#PR#L1#K316: #K555", "X#PR#L2 #S344 Installation matches the documentation",
                              "X#PR#L2 #S344 Extent of the inspection is agreed",
                              "X#PR#L2 #S344 Alterations and additions are identified",
                              "X#PR#L2 #S344 All parts of the installation are accessible",
                              "X#PR#L2 #S344 Supply characteristics are determined"},
         WideTable()},
        {"F;43;0;1;abc;x;", {"X#PR#L1#K316: #Cb#AR#K000", "X#PR#L2Protection: abc"}},
        {"F;43;0;3;;x;", {"X#PR#L1#K316: #CR#AR#K024", "X#PR#L2Protection: "}},
    });
}

// Two lines of one item: the first and second page of list E, each under its
// own title, the second numbering on from the first.
TEST(VisualRows, SecondPageContinuesTheNumbering)
{
    const QStringList rows = RowsFromLines({"F;16;5;1;12;", "F;16;11;0;3A;"}, WideTable());
    QStringList expected = {"X#PR#L1#K316: #K550#CR#AR#K020"};
    for (int item = 1; item <= 17; ++item) {
        if (item == 9)
            expected << "X#PR#L1#K316: #K550#Cb#AR#K023";
        const QString symbol = item == 1 ? " #S344" : item == 2 ? " #S342" : "";
        expected << "X#PR#L2" + symbol + " " + LangText("Visual_E" + QString::number(item));
    }
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(rows.filter("**").isEmpty());
}

// Item texts of the schedules carry their own style; the test language file
// holds a few of each kind.
class ScheduleRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath("Schedule.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Language]\n"
                   "VisualFS_0=x0 Item zero\n"
                   "VisualFS_1=x4 General\n"
                   "VisualFS_2=x0 Plain two\n"
                   "VisualFS_3=x4 A heading long enough to go on over more than one line of a narrow table\n"
                   "VisualFS_9=x4 Heading nine\n"
                   "VisualFS_10=x6 Underlined ten\n"
                   "VisualFS_11=x8 Small eleven\n"
                   "VisualFS_12=x7 Small bold twelve\n"
                   "Visual_73_1=x8 Small level two\n"
                   "Visual_73_2=x6 No style six\n"
                   "Visual_73_3=x7 Small bold\n"
                   "Funct_Visual_ICR=Installation certificate\n"
                   "Visual_ICR_1=a10~Bold underlined\n"
                   "Visual_ICR_2=a1~Plain one\n"
                   "Visual_ICR_3=No tilde\n"
                   "Visual_ICR_4=a3~Bold three\n"
                   "Visual_ICR_9=a8~Small nine\n"
                   "Visual_ICR_10=b7~Small bold ten\n"
                   "Visual_ICR_11=~Empty style\n");
        file.close();
        document = WideTable();
        document.languageFile = file.fileName();
    }

    QTemporaryDir folder;
    LinesDocument document;
};

TEST_F(ScheduleRows, PagesStylesAndSymbols)
{
    ExpectRowLines({
        // Page 2 starts at item 9; no title on a later page.
        {"F;22;0;1;112;2;",
         {"X#PR#FB#L1 #S348 Heading nine", "X#PR#FB#FU#L1 #S348 Underlined ten", "X#PR#H9#L1 #S349 Small eleven"},
         document},
        // Page 1: bold title with the status; answer '0' has no symbol and no blank.
        {"F;22;0;2;10;1;", {"X#PR#FB#L1#K522#CR#AR#K024", "X#PR#FB#L1 #S348 General", "X#PRPlain two"}, document},
        // A page not in the table: no title, items numbered from 0.
        {"F;22;0;5;1;6;", {"X#PR #S348 Item zero"}, document},
        {"F;22;0;5;;1;", {"X#PR#FB#L1#K522#Cb#AR#K000"}, document},
        // Answers numbered past the list's texts name no item: nothing is shown for them.
        {"F;22;0;5;10;5;", {}, document},
        // The REBT lists read '8' as a small level-2 row and know no style '6'.
        {"F;31;0;5;123;1;",
         {"X#PR#FB#L1#K531#Cb#AR#K000", "X#PR#H9#L2 #S348 Small level two", "X#PR #S349 No style six",
          "X#PR#H9#FB#L1 #S352 Small bold"},
         document},
        // Style codes before "~"; the letters answer 'A' to 'C' and '7' have symbols here.
        {"F;38;0;5;1ABC7;1;",
         {"X#PR#FB#L1Installation certificate#Cb#AR#K000", "X#PR#FB#FU#L1 #S348 Bold underlined",
          "X#PR #S365 Plain one", "X#PR #S366 No tilde", "X#PR#FB#L1 #S367 Bold three"},
         document},
        // Two pages: items 6 to 8 are not shown.
        {"F;38;0;5;111;2;",
         {"X#PR#FB#L1Installation certificate#Cb#AR#K000", "X#PR#FB#FU#L1 #S348 Bold underlined",
          "X#PR #S348 Plain one", "X#PR #S348 No tilde", "X#PR#FB#L1 #S348 Bold three",
          "X#PR#H9#L1 #S348 Small nine", "X#PR#H9#FB#L1 #S348 Small bold ten", "X#PR #S348 Empty style"},
         document, {"F;38;0;5;11111;1;"}},
        // Answer '7' has no symbol in the schedules.
        {"F;22;0;5;7;1;", {"X#PR#FB#L1#K522#Cb#AR#K000", "X#PR#FB#L1General"}, document},
    });
}

// The same page with other answers writes other rows; the first answers again
// give their rows again.
TEST_F(ScheduleRows, PagesFollowTheirAnswers)
{
    const QString title = "X#PR#FB#L1#K522#Cb#AR#K000";
    EXPECT_EQ(RowsFromLines({"F;22;0;5;12;1;", "F;22;0;5;21;1;", "F;22;0;5;12;1;"}, document),
              QStringList({title, "X#PR#FB#L1 #S348 General", "X#PR #S349 Plain two",
                           title, "X#PR#FB#L1 #S349 General", "X#PR #S348 Plain two",
                           title, "X#PR#FB#L1 #S348 General", "X#PR #S349 Plain two"}));
}

// A long styled item goes on at level 2 under itself, so it stays in its block.
TEST_F(ScheduleRows, LongItemWrapsIntoContinuationRows)
{
    document.wrap.panelWidth = 500;
    const QStringList rows = RowsFromLines({"F;22;0;5;001;1;"}, document);
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows.mid(0, 3), QStringList({"X#PR#FB#L1#K522#Cb#AR#K000", "X#PR#FB#L1General", "X#PRPlain two"}));
    EXPECT_TRUE(rows[3].startsWith("X#PR#FB#L1 #S348 A heading")) << rows[3].toStdString();
    QString text = rows[3].mid(10);
    for (qsizetype i = 4; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].startsWith("X#PR#FB#L2   ")) << rows[i].toStdString();
        text += ' ' + rows[i].mid(13);
    }
    EXPECT_EQ(text.simplified(), "#S348 A heading long enough to go on over more than one line of a narrow table");
}

// The item rows of a list follow the language file chosen, also when the same
// list item was written before with another file's texts.
TEST_F(ScheduleRows, ItemRowsFollowTheLanguageFile)
{
    const QStringList line = {"F;31;0;5;1;1;"};
    EXPECT_EQ(RowsFromLines(line, document), QStringList({"X#PR#FB#L1#K531#Cb#AR#K000", "X#PR#H9#L2 #S348 Small level two"}));
    QFile other(folder.filePath("Other.ini"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Language]\nVisual_73_1=x4 Andere tekst\n");
    other.close();
    LinesDocument otherLanguage = document;
    otherLanguage.languageFile = other.fileName();
    EXPECT_EQ(RowsFromLines(line, otherLanguage), QStringList({"X#PR#FB#L1#K531#Cb#AR#K000", "X#PR#FB#L1 #S348 Andere tekst"}));
}

}
