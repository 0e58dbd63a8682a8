// The Download command over the fake port: the roads, the new window and its
// temporary file, and what the command reports.

#include "DownloadTestSupport.h"

#include "document/TemporaryDocuments.h"
#include "link/download/DownloadCommand.h"
#include "platform/AppPaths.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// A disk that takes no file beyond `bytes` while the object lives: a longer
// write fails (EFBIG) instead of stopping the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Must come before the limit is set: the default action of this signal ends the process at
        // the first write beyond the limit.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        // The soft limit alone is lowered. The hard limit stays, which lets the destructor raise
        // the soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit goes first and the signal handler second, the reverse of the constructor, so
        // no oversized write can meet the default action in between.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};

class DownloadCommandTest : public DownloadFixture
{
protected:
    DownloadCommandTest()
    {
        // Every test numbers its downloads from 1.
        for (const QString &name : QDir(AppPaths::resultsFolder()).entryList({QStringLiteral("#DownLoad*")}, QDir::Files))
            QFile::remove(AppPaths::resultsFolder() + QLatin1Char('/') + name);
        // Model, generation and the header lines below must agree with each other, or the command
        // refuses the instrument before it reads a record.
        host.checkModel(QStringLiteral("VQ2735"));
        host.setProtocolGeneration(3);
        instrument.header = {"01.51", "02.INSTALLATION TESTER", "03.VQ 2735", "12.3"};
        instrument.checkValues = true;
        // Gives three results on fuses 1 to 3 of block 1. Minute and measured value end in the
        // fuse number, 0.11 to 0.13, so the records can be told apart.
        for (int fuse = 1; fuse <= 3; ++fuse)
            instrument.records.append({"P;001;001;00" + QByteArray::number(fuse) + ";01;03;05", "V;1",
                                       "D;14;05;2025;10;1" + QByteArray::number(fuse), "F;6;0;1;-.--;0.1" + QByteArray::number(fuse) + ";"});
        // The names leave gaps on purpose: block 1 and fuses 2 and 3 have none, and the third
        // entry has an address that no record uses.
        instrument.names = {"S;001;000;000;01;Woning;", "S;001;001;001;05;Groep 1;", "S;002;001;001;05;Schuur;"};
    }

    // The fixture owns the window that a download leaves in the host; deleting a null pointer is
    // harmless when none was opened.
    ~DownloadCommandTest() override { delete host.downloadDocument(); }

    TfrmChildForm *download()
    {
        // The command object lives for this one statement, so the window is fetched from the host
        // afterwards; it is null when the download opened none.
        DownloadCommand(link, host).DownLoadNewINSTRExecute();
        return host.downloadDocument();
    }

    FakeTextInstrument instrument{port, 3};
};

}

TEST_F(DownloadCommandTest, RecordRoadOpensTheDocumentWithTheInstrumentsNames)
{
    TfrmChildForm *window = download();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const StructureDocument &document = window->document();
    const QString result = text("Funct_CONT");
    // The number in brackets is the item type. Items without a sent name get the language text and
    // their number, such as fuses 2 and 3. Schuur has address 2, 1, 1 with no parent items in the
    // records, so it stands at the top level.
    EXPECT_EQ(TreeOutline(document),
              QStringList({"Woning [1]", "  " + text("labBlock_15") + "1 [2]", "    Groep 1 [5]",
                           "      " + result + " [23]", "    " + text("labFuse_15") + "2 [5]", "      " + result + " [23]",
                           "    " + text("labFuse_15") + "3 [5]", "      " + result + " [23]", "Schuur [5]"}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DownLoad1"));
    EXPECT_EQ(document.DownloadFileName, QStringLiteral("#DownLoad1#"));
    EXPECT_TRUE(document.Downloaded);
    // The temporary file exists on disk, but it does not count as the document's own file.
    EXPECT_FALSE(document.HasFile);
    EXPECT_EQ(document.InstrumentData.Model, QStringLiteral("VQ 2735"));
    EXPECT_TRUE(QFileInfo::exists(TemporaryDocuments::path(document.DownloadFileName)));
    EXPECT_FALSE(port.isOpen());
    // MEX is the last command written, so the session was ended before the port was closed.
    EXPECT_TRUE(port.written().endsWith("MEX\r"));
    EXPECT_EQ(document.tlTreeList.selected(), document.tlTreeList.root());
}

TEST_F(DownloadCommandTest, RecordsWhoseAddressNamesNoItemAreReported)
{
    // The second record's address is in the four-level form while the first set
    // fixed columns: it names no structure item, so it has no place in the tree.
    instrument.records[1][0] = "P2;3;1;1;1;3;2;5";
    TfrmChildForm *window = download();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Recognised   1  corrupted measurements !")});
    const QStringList tree = TreeOutline(window->document());
    // The download is not given up for one unusable address: two of the three results, items of
    // type 23, are still in the tree.
    EXPECT_EQ(tree.filter(QStringLiteral("[23]")).size(), 2) << tree.join('\n').toStdString();
}

TEST_F(DownloadCommandTest, NoStoredResultsLeavesAnEmptyFileAndNoWindow)
{
    instrument.records.clear();
    EXPECT_EQ(download(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgNoDataToDownL_35")});
    // The file is created before the records are known to be missing, and it stays. That is why
    // the second download below finds number 1 taken.
    QFile file(TemporaryDocuments::path(QStringLiteral("#DownLoad1#")));
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);
    EXPECT_FALSE(port.isOpen());
    // The next download takes the next number.
    instrument.records.append({"P;001;000;000;01;03;05", "V;1", "D;14;05;2025;10;11", "F;6;0;1;-.--;0.11;"});
    ASSERT_NE(download(), nullptr);
    EXPECT_EQ(host.downloadDocument()->document().DownloadFileName, QStringLiteral("#DownLoad2#"));
}

TEST_F(DownloadCommandTest, IdentityOfAnotherRoadIsRefused)
{
    instrument.header = {"01.50", "03.VQ 2735"};
    EXPECT_EQ(download(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
    EXPECT_FALSE(port.isOpen());
    // The identity is checked before the file is created, so a refused instrument uses up no
    // download number.
    EXPECT_FALSE(QFileInfo::exists(TemporaryDocuments::path(QStringLiteral("#DownLoad1#"))));

    messages.clear();
    // Now the version line is 01.51 again and the model agrees on both sides, yet the download is
    // refused; matching names alone are not enough.
    host.checkModel(QStringLiteral("VQ2711"));
    instrument.header = {"01.51", "03.VQ 2711"};
    EXPECT_EQ(download(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
}

TEST_F(DownloadCommandTest, CancelDuringTheRecordsKeepsWhatWasRead)
{
    host.onMessages = [this](DownloadTestHost &h) {
        // Fires when the second record has been requested once and the gauge stands at 67, which
        // is two of three records in rounded percent.
        if (instrument.attempts("MR1 2") == 1 && h.gauge == 67)
            h.setCancelRequested(true);
    };
    TfrmChildForm *window = download();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgDLoadNotCompl_50")});
    EXPECT_EQ(messages.messages().front().kind, UserMessages::Kind::Warning);
    // The dash directly follows the request for record 2, and record 3 is not asked for.
    EXPECT_TRUE(port.written().contains("MR1;2\r-\r"));
    EXPECT_EQ(instrument.attempts("MR1 3"), 0);
    EXPECT_EQ(ResultsInIdOrder(window->document()).size(), 2);
    EXPECT_FALSE(port.isOpen());
    // The request is used up by this download; if it stayed set, the next one would start out
    // cancelled.
    EXPECT_FALSE(host.cancelRequested());
}

TEST_F(DownloadCommandTest, LostInstrumentReportsAndShowsWhatWasRead)
{
    // Replaces the instrument's own answers. No value means silence, here from record 3 on; names
    // and the other records are answered from the same lists as before.
    instrument.answer = [this](const QByteArray &command, int number, int) -> std::optional<QByteArrayList> {
        if (command == "MR1" && number == 3)
            return std::nullopt;
        if (command == "MN1")
            return QByteArrayList{instrument.names.value(number - 1)};
        return instrument.records.at(number - 1);
    };
    instrument.checkValues = false;
    TfrmChildForm *window = download();
    ASSERT_NE(window, nullptr);
    // The order matters: first the lost connection, then the note about the data that was read.
    EXPECT_EQ(messages.texts(), QStringList({text("msgCommunFail_35"), text("msgCorectRecData_35")}));
    EXPECT_EQ(ResultsInIdOrder(window->document()).size(), 2);
}

TEST_F(DownloadCommandTest, FailedReadBackEndsTheLinkClosesTheWindowAndReports)
{
    // The file goes away while the download writes it, so it cannot be read back.
    host.onMessages = [](DownloadTestHost &h) {
        // By then the file is open. On a POSIX system removing it leaves the writer's handle
        // working, so writing succeeds and the failure appears at the reading back.
        if (h.gauge == 100)
            QFile::remove(TemporaryDocuments::path(QStringLiteral("#DownLoad1#")));
    };
    EXPECT_EQ(download(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgDLoadReadError_70")});
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.written().endsWith("MEX\r"));
}

TEST_F(DownloadCommandTest, WriteFailureIsReportedAndNoTruncatedDocumentIsShown)
{
    TfrmChildForm *window = nullptr;
    {
        // The limit holds for the whole process, so it is confined to this block and lifted before
        // the checks below, whose output might go to a file too.
        FileSizeLimit fullDisk(100);
        window = download();
    }
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join('\n').toStdString();
    const QString report = messages.texts().first();
    const QString prefix = text("msgWriteError_35") + QLatin1Char('\n');
    EXPECT_TRUE(report.startsWith(prefix)) << report.toStdString();
    EXPECT_GT(report.size(), prefix.size()); // with the system's reason
    // The write got exactly as far as the limit. The partial file remains on disk, but no window
    // shows it.
    EXPECT_EQ(QFileInfo(TemporaryDocuments::path(QStringLiteral("#DownLoad1#"))).size(), 100);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.written().endsWith("MEX\r"));
}
