// A downloaded document, saved through the main window and opened again, shows
// the tree, the items and the instrument identity it showed after the download,
// whatever line breaks the instrument sent inside its identity texts.

#include "ShellTestSupport.h"

#include "common/UserMessages.h"
#include "document/StructTreeItem.h"
#include "link/SimulatorProcess.h"

#include <QAction>
#include <QFileDialog>
#include <QTimer>

using namespace ShellTest;

namespace {

// Identity texts of the simulated instrument, each with its own tag so that a
// text in the wrong field shows. Family code, model and structure levels stay as
// the profile has them: they choose the road.
struct IdentityKey
{
    const char *key;
    const char *tag;
};
const IdentityKey IdentityKeys[] = {{"name", "N"},   {"fw", "W"},          {"hw", "H"},
                                    {"line06", "L"}, {"serial", "S"},      {"firm", "F"},
                                    {"user", "U"},   {"doc_version", "D"}, {"cal_date", "C"}};

struct SavedDownload
{
    const char *road;
    const char *profile;
    const char *model;
    // What follows the key's tag in every identity text ("\xHH" is the byte HH).
    const char *breaks;
    // The instrument name after reopening, by hand from `breaks`.
    const char *reopenedName;
};

void PrintTo(const SavedDownload &c, std::ostream *os)
{
    *os << c.road;
}

// A header line of the text family ends at CR, so of each text only the tag, "_a",
// LF and "b" reach the program ("_" in the firm and user texts starts a new memo
// line: a CR). A CR ends a text of the binary identity block, so that road gets an
// LF alone; the fields of the oldest header carry every byte.
const SavedDownload Cases[] = {
    {"RecordRoad", "download-gen3.profile", "VQ2735", "_a\\x0Ab\\x0D\\x0Ac\\x0Dd", "N_a b"},
    {"StructureRoad", "download-structure.profile", "VQ2711", "_a\\x0Ab\\x0D\\x0Ac\\x0Dd", "N_a b"},
    {"BinaryRoad", "download-binary.profile", "VQ2712", "_a\\x0Ab", "N_a b"},
    {"OldestRoad", "download-oldest.profile", "PO8343", "_a\\x0Ab\\x0D\\x0Ac\\x0Dd", "N_a b  c d"},
};

// The stored identity fields, in the order of the document's identity lines.
QStringList StoredIdentity(const TInstrumentData &id)
{
    return {id.FamilyCode, id.InstrName, id.Model,        id.FwVersion, id.HwVersion, id.Line06,
            id.SerialNumber, id.FirmData, id.UserData, id.DocVersion, id.CalDate};
}

QStringList WithBlanksForLineBreaks(QStringList texts)
{
    for (QString &text : texts)
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texts;
}

// Every item after the root: its depth, type, name and stored result lines.
QStringList TreeItems(TfrmChildForm &window)
{
    QStringList items;
    QList<StructTreeItem *> order = window.document().tlTreeList.itemsInTreeOrder();
    if (!order.isEmpty())
        order.removeFirst();
    for (StructTreeItem *item : order) {
        const TStructItemData &data = item->itemData();
        items.append(QString::number(item->level()) + QLatin1Char(' ') + QString::number(data.Type) + QLatin1Char(' ')
                     + data.Name + QLatin1Char(' ') + data.FP_String.join(QLatin1Char('|')));
    }
    return items;
}

// Answers the Save As dialog with the path, as a person would.
class SaveDialogAnswer
{
public:
    explicit SaveDialogAnswer(const QString &path)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [path] {
            auto *save = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (save && save->isVisible()) {
                save->selectFile(path);
                static_cast<QDialog *>(save)->accept();
            }
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
};

class SavedDownloads : public WholeProgramFixture, public ::testing::WithParamInterface<SavedDownload>
{
};

}

TEST_P(SavedDownloads, ReopenWithTheTreeItemsAndIdentityTheyShowed)
{
    const SavedDownload &c = GetParam();
    QStringList settings;
    for (const IdentityKey &k : IdentityKeys)
        settings.append(QLatin1String(k.key) + QLatin1Char('=') + QLatin1String(k.tag) + QLatin1String(c.breaks));
    SimulatorProcess simulator(QString::fromLatin1(c.profile), settings);
    ASSERT_TRUE(simulator.started());
    writeSetting("InstrModel", c.model);
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOnPort(simulator.device());

    main->action("tbnDownLoad")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1) << messages.texts().join(" | ").toStdString();
    TfrmChildForm &downloaded = *main->DocumentWindows().first();
    const QStringList shownItems = TreeItems(downloaded);
    const QStringList shownIdentity = StoredIdentity(downloaded.document().InstrumentData);
    ASSERT_GT(shownItems.size(), 1);
    ASSERT_NE(WithBlanksForLineBreaks(shownIdentity), shownIdentity) << "no line break reached the identity";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.TVX"));
    {
        SaveDialogAnswer answer(path);
        main->action("mmFileSave")->trigger();
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    downloaded.parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main->DocumentWindows().isEmpty());
    messages.clear();

    main->commands().document->openFile(path);

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    TfrmChildForm &reopened = *main->DocumentWindows().first();
    EXPECT_EQ(TreeItems(reopened), shownItems);
    const QStringList identity = StoredIdentity(reopened.document().InstrumentData);
    EXPECT_EQ(identity, WithBlanksForLineBreaks(shownIdentity));
    EXPECT_EQ(reopened.document().InstrumentData.InstrName, QString::fromLatin1(c.reopenedName));
}

INSTANTIATE_TEST_SUITE_P(Roads, SavedDownloads, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SavedDownload> &info) {
                             return std::string(info.param.road);
                         });
