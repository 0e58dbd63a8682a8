/*
 * Tests the user messages in two ways. First a Recorder stands in for the user: it notes each
 * message and supplies the answers, so no box has to be operated. Then the parameterised test lets
 * real message boxes appear, has one button or key pressed in each, and compares the returned
 * answer and the buttons that were shown.
 */
#include "common/UserMessages.h"

#include "common/LangText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/RealMessageBoxes.h"

using UserMessages::Answer;
using UserMessages::Kind;

TEST(UserMessages, RecorderSeesEveryMessageAndAnswersFromItsQueue)
{
    QTemporaryDir dir;
    // The language file is a setting shared beyond this test, so the old one is kept here and put
    // back at the end.
    const QString previous = LanguageFile();
    QFile file(dir.filePath("L.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Language]\r\nmbcConfirmation_20=Confirm\r\nmbcWarning_20=Warning\r\n");
    // Closing writes out the buffered text, so the file is complete before it is used as the
    // language file.
    file.close();
    SetLanguageFile(file.fileName());

    UserMessages::Recorder recorder(Answer::No);
    // Queued answers are used in order and only by questions: the information message leaves Yes
    // in place for "Overwrite?", Cancel goes to "Save changes?", and "Again?" finds the queue
    // empty and gets the recorder's default, No.
    recorder.queueAnswer(Answer::Yes);
    recorder.queueAnswer(Answer::Cancel);

    UserMessages::information("Saved.");
    EXPECT_EQ(UserMessages::question("Overwrite?", "mbcConfirmation_20"), Answer::Yes);
    EXPECT_EQ(UserMessages::question("Save changes?", "mbcWarning_20", true), Answer::Cancel);
    EXPECT_EQ(UserMessages::question("Again?", "mbcWarning_20"), Answer::No);

    ASSERT_EQ(recorder.messages().size(), 4u);
    EXPECT_EQ(recorder.texts(), QStringList({"Saved.", "Overwrite?", "Save changes?", "Again?"}));
    EXPECT_EQ(recorder.messages()[0].kind, Kind::Information);
    EXPECT_EQ(recorder.messages()[0].caption, "");
    EXPECT_EQ(recorder.messages()[1].kind, Kind::Question);
    // The caption recorded is the text looked up in the language file, not the key that was
    // passed.
    EXPECT_EQ(recorder.messages()[1].caption, "Confirm");
    EXPECT_EQ(recorder.messages()[2].kind, Kind::QuestionWithCancel);
    EXPECT_EQ(recorder.messages()[2].caption, "Warning");

    SetLanguageFile(previous);
}

namespace {

using Press = RealMessageBoxes::Press;

struct RealBoxCase
{
    const char *name;
    Kind kind;
    Press press;
    Answer expected;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const RealBoxCase &c, std::ostream *os)
{
    *os << c.name;
}

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase>
{
};

// Shows one message of the given kind. Information and warning messages yield no answer, so Ok
// stands for them and all kinds fit the same table of cases.
Answer ask(Kind kind)
{
    switch (kind) {
    case Kind::Information:
        UserMessages::information("Saved.");
        return Answer::Ok;
    case Kind::Warning:
        UserMessages::warning("Download not complete.");
        return Answer::Ok;
    case Kind::Question:
        return UserMessages::question("Really?", "mbcConfirmation_20");
    case Kind::QuestionWithCancel:
        return UserMessages::question("Save first?", "mbcConfirmation_20", true);
    }
    // Reached only by a value outside the enumerators; it gives every path a return value.
    return Answer::Ok;
}

}

// The real box: each button gives its own answer, Escape the safe one, Enter the default.
TEST_P(RealMessageBox, GivesTheAnswerOfWhatWasPressed)
{
    const RealBoxCase &c = GetParam();
    // Has to exist before ask is called, since a question returns only once its box has been
    // answered.
    RealMessageBoxes boxes{c.press};
    EXPECT_EQ(ask(c.kind), c.expected);

    ASSERT_EQ(boxes.seen().size(), 1u);
    const bool okOnly = c.kind == Kind::Information || c.kind == Kind::Warning;
    const QStringList expectedButtons = okOnly                     ? QStringList{"OK"}
                                        : c.kind == Kind::Question  ? QStringList{"Yes", "No"}
                                                                    : QStringList{"Yes", "No", "Cancel"};
    // Both lists are sorted because the order of buttons in a box depends on the platform style;
    // only the set of texts counts.
    QStringList buttons = boxes.seen().front().buttonTexts;
    buttons.sort();
    QStringList sortedExpected = expectedButtons;
    sortedExpected.sort();
    EXPECT_EQ(buttons, sortedExpected);
}

// Escape gives No in a box without Cancel and Cancel in a box that has it.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RealMessageBox,
    ::testing::Values(RealBoxCase{"YesNo_Yes", Kind::Question, Press::Yes, Answer::Yes},
                      RealBoxCase{"YesNo_No", Kind::Question, Press::No, Answer::No},
                      RealBoxCase{"YesNo_Escape", Kind::Question, Press::Escape, Answer::No},
                      RealBoxCase{"YesNo_Enter", Kind::Question, Press::Enter, Answer::Yes},
                      RealBoxCase{"YesNoCancel_Yes", Kind::QuestionWithCancel, Press::Yes, Answer::Yes},
                      RealBoxCase{"YesNoCancel_No", Kind::QuestionWithCancel, Press::No, Answer::No},
                      RealBoxCase{"YesNoCancel_Cancel", Kind::QuestionWithCancel, Press::Cancel, Answer::Cancel},
                      RealBoxCase{"YesNoCancel_Escape", Kind::QuestionWithCancel, Press::Escape, Answer::Cancel},
                      RealBoxCase{"YesNoCancel_Enter", Kind::QuestionWithCancel, Press::Enter, Answer::Yes},
                      RealBoxCase{"Information_Ok", Kind::Information, Press::Ok, Answer::Ok},
                      RealBoxCase{"Information_Escape", Kind::Information, Press::Escape, Answer::Ok},
                      RealBoxCase{"Warning_Ok", Kind::Warning, Press::Ok, Answer::Ok}),
    [](const ::testing::TestParamInfo<RealBoxCase> &info) { return std::string(info.param.name); });
