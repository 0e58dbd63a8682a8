/*
 * Links the reports to the running program: the active document, its results table and level, the
 * logo file and the active window, through one replaceable host object with a built-in fallback.
 */
#include "reports/ReportHost.h"

#include "common/LangText.h"
#include "document/ChildForm.h"
#include "document/DocumentHost.h"
#include "reports/HeaderTextStore.h"
#include "reports/LogoPicture.h"
#include "results/ResultServices.h"
#include "results/table/ResultsView.h"

#include <QApplication>
#include <QFileDialog>

ReportHost::ReportHost() : m_logoFileName(HeaderTextStore::logoImage())
{
}

StructureDocument *ReportHost::activeDocument()
{
    TfrmChildForm *window = Host().activeDocumentWindow();
    return window ? &window->document() : nullptr;
}

// A document without a results view gives no table, which bindDocument answers with false.
DocumentResults ReportHost::resultsOf(StructureDocument &document)
{
    DocumentResults results;
    if (ResultsView *view = ResultServices::viewOf(document)) {
        results.table = &view->table();
        results.level = view->level();
    }
    return results;
}

// Returns an empty string when the user cancels.
QString ReportHost::chooseLogoFile(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, LangText("OpenTitle_15"), QString(), LogoPicture::fileFilter(),
                                        nullptr, QFileDialog::DontUseNativeDialog);
}

QWidget *ReportHost::activeWindow() const
{
    return QApplication::activeWindow();
}

namespace {

ReportHost *&installedHost()
{
    static ReportHost *host = nullptr;
    return host;
}

}

ReportHost &ReportHostInstance()
{
    static ReportHost fallback;
    ReportHost *host = installedHost();
    return host ? *host : fallback;
}

// The pointer is stored but not deleted here; null brings back the fallback.
void SetReportHost(ReportHost *host)
{
    installedHost() = host;
}
