#include "StructureEditingFixture.h"

#include "common/LangText.h"
#include "document/DocumentCommands.h"

using namespace ShellTest;
using Press = RealMessageBoxes::Press;

namespace {

// "Source.TVX": the Object "Site" (ID 1) holding the Block "Board" (ID 9) with the Fuse
// "F1" (ID 12); Board has two attachment files, F1 one. "Target.TVX": the Object
// "Other site" (ID 1). Board is dragged into Target, and the documents are closed
// through the main window's File > Close, the questions answered as a person would.
class DiscardedMoveInTheProgram : public AttachmentsInTheProgram
{
protected:
    const FileContents sourceAttachments{{"Board_9_photo.jpg", "photo of the board"},
                                         {"Board_9_plan.pdf", "plan of the board"},
                                         {"F1_12_test.txt", "test sheet of F1"}};

    void writeMoveDocuments()
    {
        writeSource("ID: 1\r\nPID: -1\r\nBID: -1\r\nName: Site\r\nType: 1\r\n----------1\r\n"
                    "ID: 9\r\nPID: 1\r\nBID: -1\r\nName: Board\r\nType: 2\r\n----------2\r\n"
                    "ID: 12\r\nPID: 9\r\nBID: -1\r\nName: F1\r\nType: 5\r\n----------3\r\n",
                    sourceAttachments);
        writeFileContent(target(), documentText("ID: 1\r\nPID: -1\r\nBID: -1\r\nName: Other site\r\nType: 1\r\n----------1\r\n"));
    }

    // Starts the program with both documents open and drags Board from the source
    // window onto the Object of the target window.
    std::unique_ptr<TfrmMainForm> startAndMoveBoard()
    {
        writeMoveDocuments();
        auto main = start();
        from = DocumentCommands::FileOpenAccept(source());
        to = DocumentCommands::FileOpenAccept(target());
        EXPECT_TRUE(from && to);
        if (from && to) {
            select(from, object(from)->childItem(0));
            EXPECT_TRUE(dragAndDrop(from, to, object(to)));
        }
        return main;
    }

    // Reopened, the source holds Board with F1 below it, each with its files.
    void expectSourceWhole()
    {
        TfrmChildForm *reopened = DocumentCommands::FileOpenAccept(source());
        ASSERT_NE(reopened, nullptr);
        StructTreeItem *board = object(reopened)->childItem(0);
        ASSERT_TRUE(board && board->childCount() == 1);
        EXPECT_EQ(board->secondImageIndex(), StructTreeItem::AttachmentImage);
        EXPECT_EQ(board->childItem(0)->secondImageIndex(), StructTreeItem::AttachmentImage);
        EXPECT_EQ(Attachments::itemFiles(12, sourceFiles()), QStringList{"F1_12_test.txt"});
    }

    // No item of the window shows attachment files.
    static void expectNoItemWithFiles(TfrmChildForm *window, const QString &folder)
    {
        window->document().tlTreeList.forEachItem([&](StructTreeItem *each) {
            EXPECT_NE(each->secondImageIndex(), StructTreeItem::AttachmentImage) << each->text(0).toStdString();
            EXPECT_TRUE(Attachments::itemFiles(each->itemData().ID, folder).isEmpty()) << each->text(0).toStdString();
        });
    }

    TfrmChildForm *from = nullptr;  // the source window
    TfrmChildForm *to = nullptr;    // the target window
};

// One of two ways through a scenario, named in the test's name.
struct Variant
{
    const char *name;
    bool on;
};

void PrintTo(const Variant &variant, std::ostream *os)
{
    *os << variant.name;
}

std::string VariantName(const ::testing::TestParamInfo<Variant> &info)
{
    return info.param.name;
}

class DiscardingBothDocuments : public DiscardedMoveInTheProgram, public ::testing::WithParamInterface<Variant>
{
};

// Why files a move brought in find no place to go back when the target closes without
// saving, and what stays in each folder then.
struct NoPlaceCase
{
    const char *name;
    bool homeSaved;               // else a link leading nowhere holds the old name of Board's photo
    QList<QByteArray> keptThere;  // the contents of the files that stay in the target's folder
    FileContents backHome;        // the source's folder afterwards
};

void PrintTo(const NoPlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class NoPlaceToGoBack : public DiscardedMoveInTheProgram, public ::testing::WithParamInterface<NoPlaceCase>
{
};

const NoPlaceCase NoPlaceCases[] = {
    // Saved without Board, the source's file no longer names the files' item.
    {"HomeSavedWithoutTheItem", true, {"photo of the board", "plan of the board", "test sheet of F1"}, {}},
    {"LinkLeadingNowhereAtAnOldName", false, {"photo of the board"},
     {{"Board_9_plan.pdf", "plan of the board"}, {"F1_12_test.txt", "test sheet of F1"}}},
};

// The two ways a document hands out a new item number: the add command, and a drop from
// another document.
class NewItemNumbers : public DiscardedMoveInTheProgram, public ::testing::WithParamInterface<Variant>
{
};

}

TEST_P(DiscardingBothDocuments, LeavesEveryFileWithTheItemThatOwnsIt)
{
    auto main = startAndMoveBoard();
    ASSERT_EQ(object(to)->childCount(), 1);
    ASSERT_TRUE(filesIn(sourceFiles()).isEmpty()) << "while both stay open the files are with the moved item";
    ASSERT_EQ(filesIn(targetFiles()).size(), 3);

    const bool targetClosedFirst = GetParam().on;
    const QList<TfrmChildForm *> order = targetClosedFirst ? QList{to, from} : QList{from, to};
    for (TfrmChildForm *window : order) {
        const auto seen = closeAnswering(*main, window, {Press::No});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.startsWith(LangText("msgWantSaveChanges_50")));
    }
    ASSERT_TRUE(main->DocumentWindows().isEmpty());

    EXPECT_EQ(contentsOf(sourceFiles()), sourceAttachments) << "back under their old names, unchanged";
    EXPECT_TRUE(filesIn(targetFiles()).isEmpty());
    expectSourceWhole();
    TfrmChildForm *reopenedTarget = DocumentCommands::FileOpenAccept(target());
    ASSERT_NE(reopenedTarget, nullptr);
    EXPECT_EQ(object(reopenedTarget)->childCount(), 0);

    // The target's next new items take the numbers the moved items had there.
    StructTreeItem *added = addUnder(*main, reopenedTarget, object(reopenedTarget), "tbnBlock");
    ASSERT_NE(added, nullptr);
    addUnder(*main, reopenedTarget, added, "tbnFuse");
    expectNoItemWithFiles(reopenedTarget, targetFiles());
}

INSTANTIATE_TEST_SUITE_P(Order, DiscardingBothDocuments,
                         ::testing::Values(Variant{"TargetFirst", true}, Variant{"SourceFirst", false}), VariantName);

TEST_F(DiscardedMoveInTheProgram, SavingTheTargetUnderAnotherNameLeavesBothOldFilesWhole)
{
    auto main = startAndMoveBoard();
    ASSERT_EQ(object(to)->childCount(), 1);
    const QString renamed = QFileInfo(target()).dir().filePath(QStringLiteral("Renamed.TVX"));

    saveAs(*main, to, renamed);
    closeAnswering(*main, from, {Press::No});

    // Saved in tree order: Other site 1, Board 2, F1 3, with copies of the files.
    const FileContents saved{{"Board_2_photo.jpg", "photo of the board"},
                             {"Board_2_plan.pdf", "plan of the board"},
                             {"F1_3_test.txt", "test sheet of F1"}};
    EXPECT_EQ(contentsOf(Attachments::folderFor(renamed)), saved);
    EXPECT_EQ(contentsOf(sourceFiles()), sourceAttachments) << "back under their old names, unchanged";
    EXPECT_TRUE(filesIn(targetFiles()).isEmpty()) << "the old target file names none of them";
    expectSourceWhole();
    TfrmChildForm *oldTarget = DocumentCommands::FileOpenAccept(target());
    ASSERT_NE(oldTarget, nullptr);
    EXPECT_EQ(object(oldTarget)->childCount(), 0);
}

TEST_P(NoPlaceToGoBack, TheFilesStayAndTheMessageSaysWhere)
{
    const NoPlaceCase &c = GetParam();
    auto main = startAndMoveBoard();
    ASSERT_EQ(object(to)->childCount(), 1);
    // Where the link leads: a free name in a folder that exists, so that a move through
    // the link would succeed.
    const QString oldName = sourceFiles() + QStringLiteral("/Board_9_photo.jpg");
    const QString linkTarget = QFileInfo(source()).path() + QStringLiteral("/elsewhere/Board_9_photo.jpg");
    if (c.homeSaved)
        save(*main, from);
    else
        ASSERT_TRUE(QDir().mkpath(QFileInfo(linkTarget).path()) && QFile::link(linkTarget, oldName));
    FileContents kept = contentsOf(targetFiles());
    kept.removeIf([&](auto file) { return !c.keptThere.contains(file.value()); });
    ASSERT_EQ(kept.size(), c.keptThere.size());

    const auto seen = closeAnswering(*main, to, {Press::No, Press::Ok});

    ASSERT_EQ(seen.size(), 2u);
    const QStringList lines = seen[1].text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2 + kept.size()) << seen[1].text.toStdString();
    EXPECT_EQ(lines[0], LangText("msgAttachNotReturned_50"));
    EXPECT_EQ(lines[1], targetFiles());
    EXPECT_EQ(QSet<QString>(lines.begin() + 2, lines.end()), QSet<QString>(kept.keyBegin(), kept.keyEnd()));
    EXPECT_EQ(contentsOf(targetFiles()), kept);
    EXPECT_EQ(contentsOf(sourceFiles()), c.backHome);
    if (!c.homeSaved) {
        EXPECT_EQ(QFileInfo(oldName).symLinkTarget(), linkTarget) << "the link stays as it was";
        EXPECT_FALSE(QFileInfo::exists(linkTarget)) << "nothing is written through the link";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoPlaceToGoBack, ::testing::ValuesIn(NoPlaceCases),
                         [](const ::testing::TestParamInfo<NoPlaceCase> &info) { return std::string(info.param.name); });

TEST_P(NewItemNumbers, NeverTakeFilesLeftInTheFolder)
{
    // Files left under the numbers the target's next items would take (a move discarded
    // before files went back).
    writeMoveDocuments();
    const FileContents left{{"Board_2_photo.jpg", "left photo"}, {"F1_3_test.txt", "left test sheet"}};
    QDir().mkpath(targetFiles());
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        writeFileContent(targetFiles() + QLatin1Char('/') + it.key(), it.value());
    auto main = start();
    to = DocumentCommands::FileOpenAccept(target());
    ASSERT_NE(to, nullptr);
    ASSERT_EQ(to->document().NextItemID, 1);

    const bool dropped = GetParam().on;
    if (dropped) {
        TfrmChildForm *fresh = newDocument(*main);
        StructTreeItem *block = newBlock(*main, fresh);
        addUnder(*main, fresh, block, "tbnFuse");
        select(fresh, block);
        ASSERT_TRUE(dragAndDrop(fresh, to, object(to)));
    } else {
        StructTreeItem *block = addUnder(*main, to, object(to), "tbnBlock");
        ASSERT_NE(block, nullptr);
        addUnder(*main, to, block, "tbnFuse");
    }
    ASSERT_EQ(object(to)->childCount(), 1);
    expectNoItemWithFiles(to, targetFiles());

    // Saving numbers the items 1, 2 and 3 again; reopened, still no item shows the files.
    save(*main, to);
    closeAnswering(*main, to, {});
    TfrmChildForm *reopened = DocumentCommands::FileOpenAccept(target());
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(object(reopened)->childItem(0)->childCount(), 1);
    expectNoItemWithFiles(reopened, targetFiles());
    const FileContents kept = contentsOf(targetFiles());
    EXPECT_EQ(QSet<QByteArray>(kept.cbegin(), kept.cend()), QSet<QByteArray>(left.cbegin(), left.cend()))
        << "the files stay, whatever number they carry now";
}

INSTANTIATE_TEST_SUITE_P(Ways, NewItemNumbers,
                         ::testing::Values(Variant{"AddCommand", false}, Variant{"DropFromAnotherDocument", true}),
                         VariantName);
