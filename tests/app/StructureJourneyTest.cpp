// The whole journey through the main window: a structure built in a document
// window is sent to the instrument, measurements are taken on its items, and
// Download brings back the same tree with the results.

#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/ItemSettingsPanel.h"
#include "document/StructureDocument.h"
#include "link/SimulatorProcess.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace ShellTest;

namespace {

// (level, type, name) of every item below the root, in tree order.
QStringList TreeShape(const StructureDocument &document)
{
    QStringList shape;
    const QList<StructTreeItem *> items = document.tlTreeList.itemsInTreeOrder();
    for (qsizetype i = 1; i < items.size(); ++i) {
        const TStructItemData &data = items.at(i)->itemData();
        shape.append(QStringLiteral("%1 %2 %3").arg(items.at(i)->level()).arg(data.Type).arg(data.Name));
    }
    return shape;
}

// The identifiers the instrument gave the items, by name, from its structure memory file.
QHash<QString, QByteArray> StoredIds(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QHash<QString, QByteArray> ids;
    for (const QByteArray &group : file.readAll().split('-')) {
        const QList<QByteArray> lines = group.trimmed().split('\n');
        if (lines.size() >= 5)
            ids.insert(QString::fromLatin1(lines.at(3)), lines.at(0));
    }
    return ids;
}

class StructureJourneyTest : public WholeProgramFixture
{
protected:
    // Adds an item with the main window's add command for its type and names it in the name box.
    StructTreeItem *add(TfrmMainForm &main, StructTreeItem *parent, int type, const QString &name)
    {
        TfrmChildForm &window = *main.ActiveDocument();
        window.document().tlTreeList.setSelected(parent);
        QApplication::processEvents();
        QAction *command = nullptr;
        for (QAction *action : main.addItemActions()) {
            if (action->isEnabled() && action->property("itemType").toInt() == type)
                command = action;
        }
        if (!command) {
            ADD_FAILURE() << "no enabled add command for type " << type;
            return nullptr;
        }
        const int children = parent->childCount();
        command->trigger();
        if (parent->childCount() != children + 1) {
            ADD_FAILURE() << "the add command added nothing";
            return nullptr;
        }
        StructTreeItem *item = parent->childItem(children);
        rename(window, item, name);
        return item;
    }

    void rename(TfrmChildForm &window, StructTreeItem *item, const QString &name)
    {
        window.document().tlTreeList.setSelected(item);
        QApplication::processEvents();
        QComboBox *box = window.settingsPanel()->cbItemName;
        box->lineEdit()->selectAll();
        typeText(box->lineEdit(), name);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }

    // A path without blanks: the list of extra ports is split at them.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/kalivant-journey-XXXXXX")};
};

TEST_F(StructureJourneyTest, SentStructureComesBackWithItsMeasurements)
{
    const QString device = folder.filePath(QStringLiteral("instrument"));
    const QString memory = folder.filePath(QStringLiteral("structure.txt"));
    auto sender = std::make_unique<SimulatorProcess>(QStringLiteral("upload-dialogue.profile"),
                                                     QStringList{QStringLiteral("dump_structure=") + memory}, device);
    ASSERT_TRUE(sender->started());
    writeSetting("COMPort", device);
    writeSetting("BaudRate", "0");
    writeSetting("InstrModel", "VQ2711");
    qputenv("KALIVANT_EXTRA_PORTS", device.toLocal8Bit());
    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    auto main = start();
    qunsetenv("KALIVANT_EXTRA_PORTS");

    // The structure: two objects, a distribution board with two circuits in the first.
    main->action("tbnNew")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    StructureDocument &sent = main->DocumentWindows().first()->document();
    StructTreeItem *office = sent.tlTreeList.root()->childItem(0);
    rename(*main->ActiveDocument(), office, QStringLiteral("Kantoor"));
    StructTreeItem *board = add(*main, office, itBlock, QStringLiteral("Verdeelkast"));
    ASSERT_TRUE(board);
    add(*main, board, itFuse, QStringLiteral("Groep 1"));
    add(*main, board, itFuse, QStringLiteral("Groep 2"));
    add(*main, sent.tlTreeList.root(), itObject, QStringLiteral("Hal"));
    ASSERT_EQ(office->text(0), QStringLiteral("Kantoor"));
    const QStringList shape = TreeShape(sent);

    main->action("mmInstrSendStruct")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{LangText(QStringLiteral("msgSuccesExec_35"))});

    // On site: measurements are stored on two of the items the instrument now keeps.
    const QHash<QString, QByteArray> ids = StoredIds(memory);
    ASSERT_EQ(ids.size(), 5);
    const QString results = folder.filePath(QStringLiteral("results.txt"));
    QFile resultFile(results);
    ASSERT_TRUE(resultFile.open(QIODevice::WriteOnly));
    resultFile.write("R" + ids.value(QStringLiteral("Groep 1")) + "\nX#PNWcd keuken\nF;56;0;1;-.--;0.12;\n---\n"
                     "R" + ids.value(QStringLiteral("Verdeelkast")) + "\nX#PNVisuele inspectie\nF;24;1;0;37;x\n");
    resultFile.close();
    sender.reset();
    SimulatorProcess receiver(QStringLiteral("upload-dialogue.profile"),
                              {QStringLiteral("structure=") + memory, QStringLiteral("results=") + results}, device);
    ASSERT_TRUE(receiver.started());

    messages.clear();
    main->action("tbnDownLoad")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(main->DocumentWindows().size(), 2) << messages.texts().join(QLatin1Char('|')).toStdString();
    const StructureDocument &downloaded = main->DocumentWindows().last()->document();
    QStringList expected = shape;
    expected.insert(shape.indexOf(QStringLiteral("3 %1 Groep 1").arg(itFuse)) + 1, QStringLiteral("4 %1 Wcd keuken").arg(itResult));
    expected.insert(expected.indexOf(QStringLiteral("3 %1 Groep 2").arg(itFuse)) + 1, QStringLiteral("3 %1 Visuele inspectie").arg(itResult));
    EXPECT_EQ(TreeShape(downloaded), expected);
}

}
