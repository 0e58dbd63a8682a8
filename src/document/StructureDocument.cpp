#include "document/StructureDocument.h"

#include "document/StructureTreeView.h"
#include "platform/CodePage.h"

StructureDocument::StructureDocument(TfrmChildForm *window)
    : CodePageName(QString::fromLatin1(CodePage::DefaultName))
    , m_window(window)
{
    TemptlTreeList.widget()->hide();
    static_cast<StructureTreeView *>(tlTreeList.widget())->setDocument(this);
}
