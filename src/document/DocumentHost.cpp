/*
 * Supplies the fallback behaviour of the main window's services and the process-wide pointer
 * through which callers reach them. Host() returns whatever SetDocumentHost installed last, or a
 * static default object, so document code runs without a main window. Item names come from the
 * structure-names dialog first and from label texts otherwise.
 */
#include "document/DocumentHost.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "document/ChildForm.h"
#include "document/StructNamesDialog.h"

#include <QComboBox>

#include <QFileInfo>

namespace {

DocumentHost g_defaultHost;
DocumentHost *g_host = &g_defaultHost;

// Label keys of the item types that have names of their own.
const char *TypeLabelKey(int type)
{
    switch (type) {
    case itObject: return "labObject_15";
    case itBlock: return "labBlock_15";
    case itLightRod: return "labLightRod_15";
    case itMPE: return "labMPE_15";
    case itFuse: return "labFuse_15";
    case itRCD: return "labRCD_15";
    case itElectrode: return "labElectrode_15";
    case itConnEl: return "labConnectionEl_15";
    case itConnMPE: return "labConnectionMPE_15";
    case itEarth: return "labEarthing_15";
    case itFloor: return "labFloor_15";
    case itRoom: return "labRoom_15";
    case itTable: return "labTable_15";
    case itConnection: return "labConnection_15";
    case itInverter: return "labInverter_15";
    case itPanel: return "labPanel_15";
    case itString: return "labString_15";
    default: return nullptr;
    }
}

}

TfrmChildForm *DocumentHost::createDocumentWindow(const QString &path, const QString &title)
{
    auto *window = new TfrmChildForm;
    const QString fileName = QFileInfo(path).fileName();
    // With title "Plan" and path "/a/b.txt" the caption is "Plan     (b.txt)"; an empty title
    // leaves just "b.txt".
    window->setWindowTitle(title.isEmpty() ? fileName : title + QLatin1String("     (") + fileName + QLatin1Char(')'));
    window->document().FileName = path;
    return window;
}

void DocumentHost::addRecentFile(const QString &path)
{
    // Only the newest entry is compared, so opening A, B, A keeps three entries.
    if (m_recentFiles.isEmpty() || m_recentFiles.last() != path)
        m_recentFiles.append(path);
}

std::optional<QString> DocumentHost::askSaveFileName(const QString &, const SaveNameRefusal &)
{
    return std::nullopt;
}

QString DocumentHost::itemTypeName(int type) const
{
    // The structure-names dialog holds the chosen name of each type.
    if (const TfrmStructNames *names = TfrmStructNames::instance()) {
        // The box's text wins even when it is empty; the label serves only when there is no dialog
        // or no box for the type.
        if (const QComboBox *box = names->boxOfType(type))
            return box->currentText();
    }
    const char *key = TypeLabelKey(type);
    return key ? LangText(QLatin1String(key)) : QString();
}

DocumentHost &Host()
{
    return *g_host;
}

void SetDocumentHost(DocumentHost *host)
{
    // Only the pointer is kept, so a host must be replaced, for instance by passing null, before
    // it is destroyed.
    g_host = host ? host : &g_defaultHost;
}
