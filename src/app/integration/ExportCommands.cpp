/*
 * Writes the active document's results to text files for use in other programs. The plain export
 * needs a visible results grid and asks first for the format, then for the file name; a cancel at
 * either step ends it with nothing written. The PV command decodes the selected item's first
 * stored line into the document's result data, writes the wide table when that line belongs to the
 * PV function, and then opens the workbook. Both table writers hand back an error text that is
 * empty on success, and a failure is shown together with the path.
 */
#include "app/integration/ExportCommands.h"

#include "app/DesktopLinks.h"
#include "app/MainForm.h"
#include "common/LangText.h"
#include "platform/PvFolder.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentServices.h"
#include "graphs/export/DelimitedExport.h"
#include "graphs/export/PvAnalysis.h"
#include "graphs/export/TfrmExport.h"
#include "graphs/export/WideResultTable.h"
#include "platform/AppPaths.h"
#include "platform/CodePage.h"
#include "results/ResultServices.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>
#include <QUrl>

namespace ExportCommands {

namespace {

// Holds the wait cursor for the life of the object, so each way out of the block takes it back. Qt
// keeps override cursors on a stack; a copied object would restore once more than was set, so
// copying is deleted.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

void reportWriteFailure(const QString &path, const QString &reason)
{
    UserMessages::information(LangText(QStringLiteral("msgFileWriteFail_50")) + QLatin1Char('\n')
                              + QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason);
}

// A document that names no code page is exported in the default one.
QString codePageOf(const StructureDocument &document)
{
    return document.CodePageName.isEmpty() ? QString::fromLatin1(CodePage::DefaultName) : document.CodePageName;
}

// The save dialog of the text export; an empty text when it is cancelled.
QString askExportFileName(QWidget *parent)
{
    const QString folder = QDir(AppPaths::dataFolder()).filePath(QStringLiteral("TestResults"));
    // The folder has to exist before the dialog opens on it: QFileDialog takes the last part of a
    // path that is no folder for a proposed file name.
    QDir().mkpath(folder);
    QFileDialog dialog(parent, LangText(QStringLiteral("sdExportTitle_15")), folder,
                       LangText(QStringLiteral("sdExportFilter_30")));
    dialog.setObjectName(QStringLiteral("sdExportDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Applies to names typed without an extension: "run1" becomes "run1.txt", while "run1.csv"
    // stays as typed.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

}

void exportResults(TfrmMainForm &main, TfrmExport &formatDialog)
{
    TfrmChildForm *window = main.ActiveDocument();
    ResultsView *view = window ? ResultServices::viewOf(window->document()) : nullptr;
    // No open document, a document without a results view and a hidden grid all end in the same
    // message.
    if (!view || !view->grid()->isVisible()) {
        UserMessages::information(LangText(QStringLiteral("msgNoDatToExp_50")));
        return;
    }
    if (formatDialog.exec() != QDialog::Accepted)
        return;
    const QChar delimiter = DelimitedExport::delimiterCharacter(formatDialog.delimiter());
    const QString lineEnd = DelimitedExport::lineEndText(formatDialog.lineEnd());
    const QString path = askExportFileName(&main);
    if (path.isEmpty())
        return;

    QString error;
    {
        // The cursor's block closes before the error is reported, so the message box comes up
        // under the normal cursor. Pending events are handled first so that the closed dialogs
        // disappear from the screen before the write holds up the event loop.
        BusyCursor busy;
        QApplication::processEvents();
        error = DelimitedExport::ExportTableText(view->table(), view->level(), path, delimiter, lineEnd,
                                                 codePageOf(window->document()), ClipboardGrid::program());
    }
    if (!error.isEmpty())
        reportWriteFailure(path, error);
}

void pvAnalyse(TfrmMainForm &main)
{
    TfrmChildForm *window = main.ActiveDocument();
    if (!window)
        return;
    StructureDocument &document = window->document();
    StructTreeItem *selected = document.tlTreeList.selected();
    if (!selected || selected->itemData().FP_String.isEmpty()) {
        UserMessages::information(LangText(QStringLiteral("msgNoDatToExp_50")));
        return;
    }
    TStructItemData &item = selected->itemData();
    // The document's results are replaced by empty ones before decoding, so nothing of a line
    // decoded earlier can reach the table, which is written from the document.
    document.ResultsData = TResultsData();
    const QString code = DecodeStoredLine(document, item.FP_String.first(), item.ProtVer, item);
    // The name stays empty for a line of another function, and also when TableFileName gives none
    // for the sub-function. No table is written then, but the workbook below is still opened.
    const QString fileName = code == QString::number(PvAnalysis::PvFunctionCode)
        ? PvAnalysis::TableFileName(document.ResultsData.Funct_SOLAR.SubFunction)
        : QString();

    if (!fileName.isEmpty()) {
        const QString folder = PvFolder::path();
        const QString path = QDir(folder).filePath(fileName);
        ResultsView *view = ResultServices::viewOf(document);
        WideResultTable::Options options;
        options.numberedItemCount = view ? view->table().NumberedItems : 0;
        QString error;
        {
            BusyCursor busy;
            QApplication::processEvents();
            // mkpath also succeeds for a folder that already exists. When it fails the writer is
            // not called, and the folder message takes the place of its error text.
            error = QDir().mkpath(folder) ? WideResultTable::WriteFile(document, path, options)
                                          : LangText(QStringLiteral("msgFolderCreateFail_50"));
        }
        // A failed write ends the command here, so the workbook does not open without its new
        // table.
        if (!error.isEmpty()) {
            reportWriteFailure(path, error);
            return;
        }
    }
    QApplication::processEvents();

    const QString workbook = AppPaths::programFile(QString::fromLatin1(PvAnalysis::WorkbookFileName));
    if (!QFileInfo::exists(workbook)) {
        UserMessages::information(QStringLiteral("PV Analyse application does not exist!"));
        return;
    }
    if (!DesktopLinks::open(QUrl::fromLocalFile(workbook)))
        UserMessages::information(QStringLiteral("Microsoft Excell  can not be found!"));
}

}
