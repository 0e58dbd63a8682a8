// The comment pages of the PRO report window: every change of a memo goes
// straight into the document's comment lists, and Add Page appends the next
// comment page.
#include "reports/protocols/Protocols.h"

#include "document/StructureDocument.h"

#include <QAction>
#include <QPlainTextEdit>

bool TfrmProtocols::mayAddPage() const
{
    if (!Document)
        return false;
    const TFileProtData &list = Document->ProtData;
    const int count = std::min<int>(list.PageCount, list.Pages.size());
    return count > 0 && list.CurrentPage == list.PageCount && list.Pages[count - 1].Kind != pkComment4
           && list.PageCount < TFileProtData::MaxPages;
}

void TfrmProtocols::pmPageClick()
{
    action(QStringLiteral("pmAddPage"))->setEnabled(mayAddPage());
}

void TfrmProtocols::pmAddPageClick()
{
    if (!mayAddPage())
        return;
    TFileProtData &list = Document->ProtData;
    TPageData page = list.Pages[list.PageCount - 1];
    if (page.Kind >= pkComment0 && page.Kind < pkComment4)
        ++page.Kind;
    list.Pages.resize(list.PageCount);
    list.Pages.append(page);
    ++list.PageCount;
    tbnRightClick();
    pmPageClick();
}

void TfrmProtocols::commentMemoChanged(int commentPage)
{
    QPlainTextEdit *memo = m_commentMemos.value(commentPage);
    // Whatever changes the memo of the page on show is stored, typed or not,
    // so that what it shows is what prints; filling it for a page stores nothing.
    if (!Document || !memo || m_filling || PageData.Kind != pkComment0 + commentPage)
        return;
    QStringList &lines = Document->ProtData.CommentPages[std::size_t(commentPage)];
    lines = memo->toPlainText().split(QLatin1Char('\n'));
    Document->Modified = true;
}
