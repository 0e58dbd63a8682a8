/*
 * Checks the instrument model menu: which entries show, which protocol generation a choice sets,
 * and how the stored InstrModel text brings the choice back. The menu tests build a main form on
 * the fixture's settings and find entries by object name, while the last test checks the model
 * table itself. A setting must be written before the form is made to have an effect on it.
 */
#include "ShellTestSupport.h"

#include "app/InstrumentModels.h"

#include <QAction>
#include <QMenu>

using namespace ShellTest;

namespace {

using ModelMenuTest = ShellFixture;

// Returns object names in menu order, not the texts shown, which can differ: ZB48110215 reads "ZB
// 48110215".
QStringList visibleModelEntries(TfrmMainForm &main)
{
    QStringList names;
    for (QAction *a : main.menu("mmInstrModel")->actions())
        if (a->isVisible() && !a->isSeparator())
            names << a->objectName();
    return names;
}

}

TEST_F(ModelMenuTest, ShowsTheEditionsFourModelsAndAutoFind)
{
    auto main = makeMainForm();
    EXPECT_EQ(visibleModelEntries(*main),
              QStringList({"ZB48110215", "YC48110326", "ZD48110289", "ZD481100934", "AutoFind"}));
    EXPECT_EQ(main->action("ZB48110215")->text(), QString("ZB 48110215"));
    EXPECT_TRUE(main->action("AutoFind")->isChecked());
    EXPECT_EQ(main->ProtocolGeneration(), 0);
}

TEST_F(ModelMenuTest, ChoiceSetsGenerationAndSurvivesRestart)
{
    struct Case
    {
        const char *entry;
        const char *stored;
        int generation;
    };
    // Neighbouring cases have different generations, so a value left from the round before cannot
    // pass. AutoFind is also the fallback, so it comes after a stored model that it has to
    // replace.
    for (const Case &c : {Case{"ZB48110215", "ZB48110215", 2}, Case{"ZD48110289", "ZD48110289", 1},
                          Case{"ZD481100934", "ZD481100934", 3}, Case{"AutoFind", "AutoFind", 0}}) {
        {
            // The inner block destroys this form before the restart, so the next one can learn the
            // choice only from the settings.
            auto main = makeMainForm();
            main->action(c.entry)->trigger();
            EXPECT_TRUE(main->action(c.entry)->isChecked()) << c.entry;
            EXPECT_EQ(main->ProtocolGeneration(), c.generation) << c.entry;
            EXPECT_EQ(readSetting("InstrModel"), QString(c.stored));
        }
        auto restarted = makeMainForm();
        EXPECT_TRUE(restarted->action(c.entry)->isChecked()) << c.entry;
        EXPECT_EQ(restarted->ProtocolGeneration(), c.generation) << c.entry;
    }
}

TEST_F(ModelMenuTest, StoredTextsThatNameNoModelFallBackToAutoFind)
{
    // The match is exact: lower case or the menu text with its space is not accepted.
    for (const char *stored : {"zb48110215", "ZB 48110215", "", "Unknown"}) {
        writeSetting("InstrModel", stored);
        auto main = makeMainForm();
        EXPECT_TRUE(main->action("AutoFind")->isChecked()) << stored;
        EXPECT_EQ(main->ProtocolGeneration(), 0) << stored;
    }
}

TEST_F(ModelMenuTest, HiddenStoredModelIsStillSelectedWithItsGeneration)
{
    // The stored text differs from the entry's object name, GT310B.
    writeSetting("InstrModel", "GT310/310B");
    auto main = makeMainForm();
    EXPECT_TRUE(main->action("GT310B")->isChecked());
    EXPECT_FALSE(main->action("GT310B")->isVisible());
    EXPECT_EQ(main->ProtocolGeneration(), 1);
    // With a document open, the disabled tbnSend below cannot be put down to there being none.
    main->CreateDocumentWindow("a.TVX");
    main->UpdateActionStates();
    EXPECT_FALSE(main->action("tbnSend")->isEnabled());
    main->mmInstrumentClick();
    EXPECT_TRUE(main->action("mmInstrSendStruct")->isEnabled());
}

TEST(InstrumentModelTable, EveryEntryIsUniqueAndAutoFindIsLast)
{
    const auto models = InstrumentModels::all();
    ASSERT_EQ(models.size(), 50u);
    EXPECT_EQ(QString(models.back().menuName), QString("AutoFind"));
    // A set drops duplicates, so 50 names left from 50 entries means that none occurs twice.
    QSet<QString> names, texts;
    for (const InstrumentModel &m : models) {
        names.insert(m.menuName);
        texts.insert(m.registryText);
    }
    EXPECT_EQ(names.size(), 50);
    EXPECT_EQ(texts.size(), 50);
    EXPECT_EQ(InstrumentModels::indexOfRegistryText("QEN-35"), InstrumentModels::indexOfMenuName("QEN35"));
}
