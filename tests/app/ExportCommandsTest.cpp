/*
 * Runs the export commands of a fully started program on one document and checks what they leave
 * behind: PV analysis tables on disk, a delimited results file, and text on the clipboard. Each
 * test selects a tree item by name, triggers a main window action and compares the outcome with
 * fixture files or values worked out by hand. Commands that open a modal window do not return
 * until it closes, so the helper that answers it is set up before the trigger.
 */
#include "ShellTestSupport.h"

#include "app/DesktopLinks.h"
#include "common/ClipboardBuffer.h"
#include "common/LangText.h"
#include "document/StructTreeItem.h"
#include "graphs/export/TfrmExport.h"
#include "platform/CodePage.h"
#include "results/ResultServices.h"
#include "results/table/ResultsView.h"
#include "support/RealMessageBoxes.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QClipboard>
#include <QTimer>

using namespace ShellTest;

namespace {

// A file that cannot be read yields a marker text with its path, so a failed comparison names the
// file instead of showing empty content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read " + path.toUtf8() + ">");
}

QByteArray fixtureBytes(const QString &relativePath)
{
    return fileBytes(TestEnvironment::fixturesFolder() + "/" + relativePath);
}

// The real program with a document of an I-U curve and a panel measurement.
class ExportCommandsTest : public WholeProgramFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        // Tables left by an earlier run are deleted first; otherwise a check that a file exists
        // could pass without the command writing anything.
        QDir(pvFolder()).removeRecursively();
        main = start({fixtureCopy("exports/pv_analysis.TVX")});
        ASSERT_EQ(main->DocumentWindows().size(), 1);
        window = main->DocumentWindows().first();
    }

    void TearDown() override
    {
        // A test's opener may hold a reference to a local list that is gone by now, so it is
        // replaced before the main window is destroyed.
        DesktopLinks::setOpenerForTests({});
        main.reset();
        WholeProgramFixture::TearDown();
    }

    static QString pvFolder() { return QDir::home().filePath("PV"); }

    // An unknown name leaves the selection as it was and reports nothing. With duplicate names
    // every match is selected in turn, the last in tree order coming last.
    void select(const QString &name)
    {
        for (StructTreeItem *item : window->document().tlTreeList.itemsInTreeOrder())
            if (item->itemData().Name == name)
                window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }

    // The analysis workbook beside the program's data.
    void provideWorkbook()
    {
        // An empty file is enough, because the test using it replaces the opener and checks only
        // which URL was asked for.
        QFile workbook(m_programFolder.filePath("KV_PVAnalyse.xls"));
        ASSERT_TRUE(workbook.open(QIODevice::WriteOnly));
        AppPaths::setProgramFolder(m_programFolder.path());
    }

    std::unique_ptr<TfrmMainForm> main;
    // Not owned here; use it only while main is alive.
    TfrmChildForm *window = nullptr;

private:
    QTemporaryDir m_programFolder;
};

TEST_F(ExportCommandsTest, PvAnalyseWritesTheTableOfTheSelectedKindAndOpensTheWorkbook)
{
    provideWorkbook();
    QList<QUrl> opened;
    DesktopLinks::setOpenerForTests([&](const QUrl &url) {
        opened << url;
        return true;
    });

    const struct
    {
        const char *item;
        const char *file;
    } cases[] = {{"Curve", "IV_Analyse.txt"}, {"Panel", "Panel_Analyse.txt"}};
    for (const auto &c : cases) {
        select(c.item);
        ASSERT_TRUE(main->action("tbnPVAnalyse")->isEnabled()) << c.item;
        main->action("tbnPVAnalyse")->trigger();
        EXPECT_EQ(fileBytes(QDir(pvFolder()).filePath(c.file)).toStdString(),
                  fixtureBytes(QString("exports/pv_analysis_") + c.file).toStdString());
    }

    // A few cells of each table worked out by hand from the document: the instrument, path and
    // date cells, and one value of each group of the measurement's kind.
    struct Cell
    {
        const char *file;
        const char *header;
        const char *text;
    };
    // Points become commas in these tables, in dates and names as well as numbers: the date copied
    // as 12.03.2010 in the clipboard test reads 12,03,2010 here, and Roof 2.1 reads Roof 2,1.
    const Cell cells[] = {
        {"IV_Analyse.txt", "Date/Time", "12,03,2010  10:15"},
        {"IV_Analyse.txt", "I-U curve  Uoc_meas [V]", "45"},
        {"IV_Analyse.txt", "I-U curve  Pmpp_stc [W]", "330"},
        {"IV_Analyse.txt", "I-U curve  Graph U [V]", "30?150?"},
        {"IV_Analyse.txt", "Environment  Irr [W/m2]", "950"},
        {"IV_Analyse.txt", "Module  Uoc [V]", "46,2"},
        {"Panel_Analyse.txt", "Date/Time", "13,03,2010  11:20"},
        {"Panel_Analyse.txt", "PV panel  Imeas [A]", "7,5"},
        {"Panel_Analyse.txt", "PV panel  P_theo [W]", "300"},
        {"Panel_Analyse.txt", "Module  Rs [Ohm]", "0,5"},
        {"Panel_Analyse.txt", "Mod.Par.", "2"},
    };
    for (const Cell &c : cells) {
        const QStringList lines = CodePage::decode(fileBytes(QDir(pvFolder()).filePath(c.file))).split("\r\n");
        ASSERT_GE(lines.size(), 2) << c.file;
        const QStringList header = lines[0].split('\t');
        const QStringList row = lines[1].split('\t');
        // The first column has no ordinary title: its header cell carries the instrument, and the
        // row below it the path of the item.
        EXPECT_EQ(header.value(0), "Tessa PV?PV 100?0815") << c.file;
        EXPECT_EQ(row.value(0), "Plant 1\\Roof 2,1") << c.file;
        // A header that is not found gives index -1, for which value() returns an empty string, so
        // the check fails without reading out of range.
        EXPECT_EQ(row.value(header.indexOf(c.header)), c.text) << c.file << " " << c.header;
    }
    // One opening per trigger, two in all; the size is asserted before the first entry is read.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(AppPaths::programFile("KV_PVAnalyse.xls")));
}

TEST_F(ExportCommandsTest, PvAnalyseWithoutWorkbookStillWritesTheTable)
{
    select("Curve");
    RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
    main->action("mmFilePVAnalyse")->trigger();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, "PV Analyse application does not exist!");
    EXPECT_TRUE(QFileInfo::exists(QDir(pvFolder()).filePath("IV_Analyse.txt")));
}

TEST_F(ExportCommandsTest, PvFolderThatCannotBeMadeIsReportedWithItsPath)
{
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath("taken"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    // Written after SetUp has started the program, so the command has to pick up the folder when
    // it runs.
    writeSetting("PVFolder", scratch.filePath("taken/PV"));
    select("Panel");

    RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
    main->action("mmFilePVAnalyse")->trigger();
    ASSERT_EQ(boxes.seen().size(), 1u);  // the command stops: no workbook message follows
    EXPECT_TRUE(boxes.seen()[0].text.startsWith(LangText("msgFileWriteFail_50")));
    EXPECT_TRUE(boxes.seen()[0].text.contains(scratch.filePath("taken/PV/Panel_Analyse.txt")));
}

// Answers the Export Format dialog with the given choices (or Cancel) and the
// save dialog with the path (or Cancel), as a person would.
class ExportDialogs
{
public:
    // The timer fires inside the dialogs' own event loops while the test is held in trigger(). The
    // choices are copied into the handler, but the results go into this object, so it must outlive
    // the command. An empty path cancels the save dialog.
    ExportDialogs(int delimiter, int lineEnd, QString path, bool acceptFormat = true)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [=, this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *format = qobject_cast<TfrmExport *>(modal); format && format->isVisible()) {
                formatTitle = format->windowTitle();
                if (!screenshotTaken)
                    screenshotTaken = !writeScreenshot(*format, "export-format-dialog.png").isNull();
                // The choices are button group ids and must exist in the group, since button()
                // returns null for an unknown id.
                format->delimiterButtons->button(delimiter)->click();
                format->lineEndButtons->button(lineEnd)->click();
                (acceptFormat ? format->btnOK : format->btnCancel)->click();
            } else if (auto *save = qobject_cast<QFileDialog *>(modal); save && save->isVisible()) {
                saveTitle = save->windowTitle();
                if (path.isEmpty()) {
                    save->reject();
                } else {
                    save->selectFile(path);
                    // accept() is protected in QFileDialog but public in QDialog; the call is
                    // virtual, so the file dialog's own version still runs.
                    static_cast<QDialog *>(save)->accept();
                }
            }
        });
        m_poll.start(5);
    }

    QString formatTitle;
    QString saveTitle;
    bool screenshotTaken = false;

private:
    QTimer m_poll;
};

TEST_F(ExportCommandsTest, FileExportWritesTheChosenFormat)
{
    select("Plant 1");
    QTemporaryDir folder;
    const QString path = folder.filePath("results.txt");
    ExportDialogs dialogs(1, 2, path);  // semicolon, LF
    main->action("mmFileExport")->trigger();

    EXPECT_EQ(dialogs.formatTitle, "Export Format");
    EXPECT_TRUE(dialogs.screenshotTaken);
    EXPECT_EQ(dialogs.saveTitle, "Save File");
    const QByteArray written = fileBytes(path);
    // Id 1 puts a semicolon between the cells and id 2 ends lines with a bare LF, so the header is
    // followed directly by the row numbered 1.
    EXPECT_TRUE(written.startsWith("No.;Results\n1;")) << written.toStdString();
    EXPECT_TRUE(written.contains("\n2;")) << written.toStdString();
    EXPECT_FALSE(written.contains('\r'));
    // Line ends stand between rows only; none follows the last.
    EXPECT_FALSE(written.endsWith('\n'));
}

TEST_F(ExportCommandsTest, CancellingEitherDialogWritesNothing)
{
    select("Plant 1");
    QTemporaryDir folder;
    const QString path = folder.filePath("results.txt");
    {
        // Each helper has its own scope, so its timer is gone before the next command opens a
        // dialog and cannot answer in its place.
        ExportDialogs cancelFormat(0, 0, path, false);
        main->action("mmFileExport")->trigger();
    }
    {
        ExportDialogs cancelSave(0, 0, QString());
        main->action("mmFileExport")->trigger();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(ExportCommandsTest, SelectAllThenCopyPutsTheTableWithoutHeaderOnTheClipboard)
{
    select("Curve");
    // Enabled by hand, because trigger() does nothing on a disabled action.
    main->action("mmEditSelAll")->setEnabled(true);
    main->action("mmEditSelAll")->trigger();
    main->mmEditClick();
    ASSERT_TRUE(main->action("mmEditCopy")->isEnabled());
    main->action("mmEditCopy")->trigger();

    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, main->clpClipBoard->Buffer());
    EXPECT_TRUE(copied.startsWith("1\tPlant 1 / Roof 2.1")) << copied.toStdString();
    // A result can run over several lines; a continuation line starts with a tab because its
    // number cell is empty.
    EXPECT_TRUE(copied.contains("\r\n\t12.03.2010  10:15\r\n")) << copied.toStdString();
    EXPECT_FALSE(copied.contains(LangText("Results_10")));
    EXPECT_FALSE(copied.endsWith("\r\n"));
}

}
