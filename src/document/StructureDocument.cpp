#include "document/StructureDocument.h"

#include "platform/CodePage.h"

StructureDocument::StructureDocument(TfrmChildForm *window)
    : CodePageName(QString::fromLatin1(CodePage::DefaultName))
    , m_window(window)
{
    TemptlTreeList.widget()->hide();
}
