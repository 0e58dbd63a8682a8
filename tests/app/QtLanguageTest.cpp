/*
 * Checks that the texts Qt itself supplies, such as question buttons, file dialog labels, dates
 * and numbers, follow the program's language. The parameterised test switches languages directly
 * through QtLanguage::apply, while the Dutch tests store the setting first and then start the
 * whole program. Boxes and dialogs are modal and hold up the test until they close, so the press
 * or the polling timer that answers them is set up before the action that opens them. What they
 * show is copied into locals while they are open and compared after they have closed.
 */
#include "ShellTestSupport.h"

#include "app/EditionConstants.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "reports/Header.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QMdiArea>
#include <QTimer>

using namespace ShellTest;
using Press = RealMessageBoxes::Press;

namespace {

struct LanguageCase
{
    const char *languageName;
    QStringList buttons; // Yes, No, Cancel
    QString date;        // 17 December 2026, day and full month name
    QString number;      // 1234.5: the decimal mark, and no thousands separator
};

// GoogleTest finds this by the argument's type and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << c.languageName;
}

class QtTextsFollowTheLanguage : public ShellFixture, public ::testing::WithParamInterface<LanguageCase>
{
};

QStringList buttonTexts(const QMessageBox &box)
{
    // The order is Yes, No, Cancel however the platform lays the buttons out, so the list compares
    // directly with LanguageCase::buttons.
    return {RealMessageBoxes::plainText(box.button(QMessageBox::Yes)),
            RealMessageBoxes::plainText(box.button(QMessageBox::No)),
            RealMessageBoxes::plainText(box.button(QMessageBox::Cancel))};
}

// The started program in Dutch, as on a first run.
class DutchProgramTest : public WholeProgramFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        // The setting has to be stored before start(), which each test calls itself.
        writeSetting("Language", "NEDERLANDS");
    }
};

}

// Switching back and forth: nothing of the previous language stays.
TEST_P(QtTextsFollowTheLanguage, InQuestionButtonsAndDates)
{
    // Each language is reached once from the other and once from itself: ENGLISH is applied after
    // NEDERLANDS and then again after ENGLISH.
    for (const char *before : {"NEDERLANDS", "ENGLISH"}) {
        QtLanguage::apply(before);
        ASSERT_TRUE(QtLanguage::apply(GetParam().languageName));
        QStringList buttons;
        RealMessageBoxes boxes{Press::Cancel};
        boxes.onEachBox([&](QMessageBox &box) { buttons = buttonTexts(box); });
        UserMessages::question("?", "mbcConfirmation_20", true);

        EXPECT_EQ(buttons, GetParam().buttons) << "after " << before;
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 17), "d MMMM yyyy"), GetParam().date) << "after " << before;
        // Dutch number formatting normally groups digits, giving 1.234,5, so the expected 1234,5
        // also shows that the grouping is switched off.
        EXPECT_EQ(QLocale().toString(1234.5, 'g', 15), GetParam().number) << "after " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, QtTextsFollowTheLanguage,
    ::testing::Values(LanguageCase{"NEDERLANDS", {"Ja", "Nee", "Annuleren"}, "17 december 2026", "1234,5"},
                      LanguageCase{"ENGLISH", {"Yes", "No", "Cancel"}, "17 December 2026", "1234.5"}),
    [](const ::testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.languageName); });

TEST_F(DutchProgramTest, SaveQuestionShowsDutchButtons)
{
    auto main = start();
    main->action("tbnNew")->trigger();

    RealMessageBoxes boxes{Press::Cancel};
    QStringList buttons;
    bool everyButtonDrawn = true;
    boxes.onEachBox([&](QMessageBox &box) {
        buttons = buttonTexts(box);
        const QImage picture = writeScreenshot(box, "dutch_question_box.png");
        EXPECT_EQ(picture.size(), box.size() * box.devicePixelRatio());
        for (const QAbstractButton *button : box.buttons())
            everyButtonDrawn = everyButtonDrawn && showsSomething(picture, areaInPicture(box, *button, picture));
    });
    main->mmFileClick();
    main->action("mmFileClose")->trigger();

    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().title, LangText("mbcConfirmation_20"));
    EXPECT_EQ(buttons, QStringList({"Ja", "Nee", "Annuleren"}));
    EXPECT_TRUE(everyButtonDrawn);
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1); // Annuleren keeps the document
}

TEST_F(DutchProgramTest, OpenDialogNamesTheDocumentsInDutch)
{
    auto main = start();
    QStringList filters;
    QString acceptText;
    QTimer poll;
    // The dialog runs its own event loop inside trigger(), and the timer keeps firing there. A
    // tick that comes before the dialog is visible does nothing and leaves the work to the next
    // one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        filters = dialog->nameFilters();
        // The ampersand only marks the shortcut letter, so it is removed before the comparison.
        acceptText = dialog->labelText(QFileDialog::Accept).remove('&');
        // Rejecting ends the dialog's event loop. Without it trigger() below would not return.
        dialog->reject();
    });
    poll.start(5);
    main->action("tbnOpen")->trigger();

    EXPECT_EQ(filters, QStringList{"Tessaroval-bestanden (*.TVX *.tvx)"});
    EXPECT_EQ(acceptText, QString("Openen"));
    EXPECT_TRUE(main->DocumentWindows().isEmpty());
}

TEST_F(DutchProgramTest, ReportHeaderDateIsWrittenTheDutchWay)
{
    auto main = start();
    auto *header = qobject_cast<TfrmHeader *>(shellWindows.byClass.value("TfrmHeader"));
    ASSERT_NE(header, nullptr);
    header->dtpDate->setDate(QDate(2026, 12, 17));
    EXPECT_EQ(header->dtpDate->text(), QString("17-12-2026"));
}
