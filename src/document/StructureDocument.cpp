/*
 * Ties a document to its two tree widgets and passes identity changes on to the host while its
 * window is the active one.
 */
#include "document/StructureDocument.h"

#include "document/DocumentHost.h"
#include "document/StructureTreeView.h"
#include "platform/CodePage.h"

StructureDocument::StructureDocument(TfrmChildForm *window)
    : CodePageName(QString::fromLatin1(CodePage::DefaultName))
    , m_window(window)
{
    TemptlTreeList.widget()->hide();
    // The cast holds because StructureTree creates its widget as a StructureTreeView.
    static_cast<StructureTreeView *>(tlTreeList.widget())->setDocument(this);
}

void StructureDocument::setInstrumentData(const TInstrumentData &identity)
{
    InstrumentData = identity;
    identityChanged();
}

void StructureDocument::identityChanged() const
{
    DocumentHost &host = Host();
    if (m_window && host.activeDocumentWindow() == m_window)
        host.showInstrumentIdentity(&InstrumentData);
}
