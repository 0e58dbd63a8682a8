#include "common/UserMessages.h"

#include "common/LangText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using UserMessages::Answer;
using UserMessages::Kind;

TEST(UserMessages, RecorderSeesEveryMessageAndAnswersFromItsQueue)
{
    QTemporaryDir dir;
    const QString previous = LanguageFile();
    QFile file(dir.filePath("L.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Language]\r\nmbcConfirmation_20=Confirm\r\nmbcWarning_20=Warning\r\n");
    file.close();
    SetLanguageFile(file.fileName());

    UserMessages::Recorder recorder(Answer::No);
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
    EXPECT_EQ(recorder.messages()[1].caption, "Confirm");
    EXPECT_EQ(recorder.messages()[2].kind, Kind::QuestionWithCancel);
    EXPECT_EQ(recorder.messages()[2].caption, "Warning");

    SetLanguageFile(previous);
}
