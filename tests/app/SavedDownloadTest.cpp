// A downloaded document, saved through the main window and opened again, shows
// the tree, the items and the instrument identity it showed after the download,
// whatever line breaks the instrument sent inside its identity texts, and
// Instrument data shows the firm and user texts in the lines it showed before.

#include "InstrumentDataDialogDriver.h"
#include "ShellTestSupport.h"

#include "common/UserMessages.h"
#include "document/StructTreeItem.h"
#include "link/SimulatorProcess.h"

#include <QAction>
#include <QPlainTextEdit>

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
    const char *name;
    const char *profile;
    const char *model;
    // What follows the key's tag in every identity text ("\xHH" is the byte HH);
    // none: the profile's texts.
    const char *breaks;
    // The firm and user texts of the instrument; none: as above.
    const char *firm;
    const char *user;
    // By hand from the texts sent: the instrument name, firm text and user text after reopening.
    const char *reopenedName;
    const char *reopenedFirm;
    const char *reopenedUser;
};

void PrintTo(const SavedDownload &c, std::ostream *os)
{
    *os << c.name;
}

// A header line of the text family ends at CR, so of each text only the tag, "_a",
// LF and "b" reach the program; in the firm and user texts "_" starts a new memo line
// (a CR) and control bytes are dropped. A CR ends a text of the binary identity block,
// so that road gets an LF alone; the fields of the oldest header carry every byte
// (no user text among them). Saved, a one-line text has blanks where line breaks
// were; the firm and user texts keep their lines, each break a CR.
const SavedDownload Cases[] = {
    {"RecordRoad", "download-gen3.profile", "VQ2735", "_a\\x0Ab\\x0D\\x0Ac\\x0Dd", nullptr, nullptr,
     "N_a b", "F\rab", "U\rab"},
    {"StructureRoad", "download-structure.profile", "VQ2711", "_a\\x0Ab\\x0D\\x0Ac\\x0Dd", nullptr, nullptr,
     "N_a b", "F\rab", "U\rab"},
    {"BinaryRoad", "download-binary.profile", "VQ2712", "_a\\x0Ab", nullptr, nullptr, "N_a b", "F_a\rb", "U_a\rb"},
    {"OldestRoad", "download-oldest.profile", "PO8343", "_a\\x0Ab\\x0D\\x0Ac\\x0Dd", nullptr, nullptr,
     "N_a b  c d", "F_a\rb\rc\rd", ""},
    // Clean downloads whose firm and user texts have several lines, one ending in a line break.
    {"RecordRoadTextLines", "download-gen3.profile", "VQ2735", nullptr, "A_B_C", "D_E", "INSTALLATION TESTER",
     "A\rB\rC", "D\rE"},
    {"StructureRoadTextLines", "download-structure.profile", "VQ2711", nullptr,
     "Installatiebedrijf Smit_Kerkstraat 4", "P. Smit_Lab 2_", "INSTALLATION TESTER",
     "Installatiebedrijf Smit\rKerkstraat 4", "P. Smit\rLab 2\r"},
    {"OldestRoadTextLines", "download-oldest.profile", "PO8343", nullptr, "  Morvat Elektro\\x0DStationsweg 4",
     nullptr, "MACHINE TESTER", "Morvat Elektro\rStationsweg 4", ""},
};

QStringList InstrumentTexts(const SavedDownload &c)
{
    QStringList settings;
    if (c.breaks) {
        for (const IdentityKey &k : IdentityKeys)
            settings.append(QLatin1String(k.key) + QLatin1Char('=') + QLatin1String(k.tag) + QLatin1String(c.breaks));
    }
    if (c.firm)
        settings.append(QLatin1String("firm=") + QLatin1String(c.firm));
    if (c.user)
        settings.append(QLatin1String("user=") + QLatin1String(c.user));
    return settings;
}

// The stored identity fields, in the order of the document's identity lines.
QStringList StoredIdentity(const TInstrumentData &id)
{
    return {id.FamilyCode, id.InstrName, id.Model,        id.FwVersion, id.HwVersion, id.Line06,
            id.SerialNumber, id.FirmData, id.UserData, id.DocVersion, id.CalDate};
}
constexpr int FirmLine = 7;
constexpr int UserLine = 8;

QStringList WithBlanksForLineBreaks(QStringList texts)
{
    for (QString &text : texts)
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texts;
}

// The firm and user memos of Instrument data, opened from the menu.
QStringList InstrumentDataMemos(TfrmMainForm &main)
{
    QStringList memos;
    UseInstrumentDataDialog(main, [&memos](TfrmInstrData &dialog) {
        memos = {dialog.memFirmData->toPlainText(), dialog.memUserData->toPlainText()};
    });
    return memos;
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

class SavedDownloads : public WholeProgramFixture, public ::testing::WithParamInterface<SavedDownload>
{
};

}

TEST_P(SavedDownloads, ReopenWithTheTreeItemsIdentityAndMemoLinesTheyShowed)
{
    const SavedDownload &c = GetParam();
    SimulatorProcess simulator(QString::fromLatin1(c.profile), InstrumentTexts(c));
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOnPort(simulator.device(), c.model);

    main->action("tbnDownLoad")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1) << messages.texts().join(" | ").toStdString();
    TfrmChildForm &downloaded = *main->DocumentWindows().first();
    const QStringList shownItems = TreeItems(downloaded);
    const QStringList shownIdentity = StoredIdentity(downloaded.document().InstrumentData);
    const QStringList shownMemos = InstrumentDataMemos(*main);
    ASSERT_GT(shownItems.size(), 1);
    ASSERT_NE(WithBlanksForLineBreaks(shownIdentity), shownIdentity) << "no line break reached the identity";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.TVX"));
    {
        SaveDialogAnswer answer(path);
        main->action("mmFileSave")->trigger();
    }
    const QByteArray saved = fileContent(path);
    ASSERT_FALSE(saved.isEmpty());
    messages.clear();

    TfrmChildForm *reopened = closeAndReopen(*main, downloaded, path);

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(TreeItems(*reopened), shownItems);
    QStringList expectedIdentity = WithBlanksForLineBreaks(shownIdentity);
    expectedIdentity[FirmLine] = QString::fromLatin1(c.reopenedFirm);
    expectedIdentity[UserLine] = QString::fromLatin1(c.reopenedUser);
    EXPECT_EQ(StoredIdentity(reopened->document().InstrumentData), expectedIdentity);
    EXPECT_EQ(reopened->document().InstrumentData.InstrName, QString::fromLatin1(c.reopenedName));
    // A memo shows each CR-separated line of its text on a line of its own, as before saving.
    const QStringList memos = InstrumentDataMemos(*main);
    EXPECT_EQ(memos, shownMemos);
    EXPECT_EQ(memos, QStringList({QString::fromLatin1(c.reopenedFirm).replace('\r', '\n'),
                                  QString::fromLatin1(c.reopenedUser).replace('\r', '\n')}));

    // Each text of several lines stays on its one numbered line of the file.
    const std::pair<const char *, const char *> severalLineTexts[] = {
        {"8: ", c.reopenedFirm}, {"9: ", c.reopenedUser}, {"4: ", c.reopenedFirm}};
    for (const auto &[number, text] : severalLineTexts) {
        if (*text) {
            EXPECT_TRUE(saved.contains(QByteArray("\r\n") + number + text + "\r\n")) << number << text;
        }
    }
    main->action("mmFileSave")->trigger();
    EXPECT_EQ(fileContent(path), saved);
}

INSTANTIATE_TEST_SUITE_P(Roads, SavedDownloads, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SavedDownload> &info) {
                             return std::string(info.param.name);
                         });
