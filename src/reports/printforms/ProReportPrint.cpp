/*
 * Builds the print forms once from the report window's pages and grids, and turns a document's
 * page list into a composite report. compose ties the document to the Context handed to the forms,
 * then one walk over the page list sets the print flags and collects a layout per run. A table run
 * later finds its page by these flags, so flags and layouts have to come from the same rules.
 */
#include "reports/printforms/ProReportPrint.h"

#include "document/StructureDocument.h"
#include "reports/protocols/Protocols.h"
#include "reports/protocols/TStringGridAll.h"

#include <QScrollArea>

ProReportPrint::ProReportPrint(const TfrmProtocols &window)
{
    // formPage uses the page kind as the index into m_formPages, so the forms are added in the
    // order of the kinds, with none left out.
    for (int kind = pkObject; kind <= pkFloorPlan; ++kind) {
        QScrollArea *box = window.pageBox(kind);
        const QWidget *page = box ? box->widget() : nullptr;
        // Stands in for a missing page so that the later kinds keep their index. It lives only for
        // this pass of the loop.
        QWidget empty;
        m_formPages.push_back(std::make_unique<FormPagePrint>(kind, page ? *page : empty, Context));
    }
    // tableForm indexes m_tables with the enum value, so this order has to follow that of
    // ReportTable.
    for (ReportTable table : {ReportTable::Fuse, ReportTable::RCD, ReportTable::LigtnRod}) {
        const TStringGridAll *grid = window.grid(table);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        m_tables.push_back(std::make_unique<TablePrintForm>(table, grid ? grid->font() : font, Context));
    }
    // Comment sheets start as far below the header as the form pages do.
    const double headerGap = m_formPages[pkObject]->headerGap();
    for (int page = 0; page < 5; ++page)
        m_comments.push_back(std::make_unique<CommentPrintForm>(page, headerGap, Context));
}

FormPagePrint *ProReportPrint::formPage(int pageKind) const
{
    return pageKind >= pkObject && pageKind <= pkFloorPlan ? m_formPages[std::size_t(pageKind)].get() : nullptr;
}

CommentPrintForm *ProReportPrint::commentForm(int commentPage) const
{
    return commentPage >= 0 && commentPage < int(m_comments.size()) ? m_comments[std::size_t(commentPage)].get()
                                                                    : nullptr;
}

TablePrintForm *ProReportPrint::tableForm(ReportTable table) const
{
    return m_tables[std::size_t(table)].get();
}

ReportComposite ProReportPrint::compose(StructureDocument &document)
{
    // Has to come before the marking: without a document rowCountFor returns 0 and the table pages
    // would drop out.
    Context.Document = &document;
    ReportComposite composite;
    // The nullptr sets the flags again without listing the layouts twice. The lambda keeps this
    // and the document by reference, so both must outlive the composite.
    composite.Prepare = [this, &document] { markPagesToPrint(document, nullptr); };
    markPagesToPrint(document, &composite.Reports);
    return composite;
}

void ProReportPrint::markPagesToPrint(StructureDocument &document, QList<ReportLayout *> *layouts) const
{
    TFileProtData &list = document.ProtData;
    const int count = std::min<int>(list.PageCount, list.Pages.size());
    for (int i = 0; i < count; ++i) {
        TPageData &entry = list.Pages[i];
        for (QString &flag : entry.PrintFlags)
            flag = QStringLiteral("N");
        if (FormPagePrint *form = formPage(entry.Kind)) {
            entry.PrintFlags[std::size_t(form->printFlag())] = QStringLiteral("F");
            if (layouts)
                layouts->append(&form->layout());
        }
        // A fuse-and-RCD page prints the fuse table, then the RCD table.
        for (const auto &table : m_tables) {
            // Skips flag and layout together, so no run is listed without a page that waits for
            // it.
            if (!table->printsPageKind(entry.Kind) || table->rowCountFor(entry) == 0)
                continue;
            entry.PrintFlags[std::size_t(table->printFlag())] = QStringLiteral("F");
            if (layouts)
                layouts->append(&table->layout());
        }
        // Comment pages need no flag: the list holds each of them once.
        if (CommentPrintForm *comment = commentForm(entry.Kind - pkComment0); comment && layouts)
            layouts->append(&comment->layout());
    }
}
