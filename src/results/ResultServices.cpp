#include "results/ResultServices.h"

#include "common/results/ResultsData.h"
#include "document/ChildForm.h"
#include "document/StructureDocument.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"
#include "results/writer/WriteResultMarkup.h"

namespace {

template <typename Record>
int statusOf(const Record &record)
{
    if constexpr (requires { record.Status; })
        return record.Status;
    else
        return 0;
}

}

TResultsContext &ResultServices::context(const StructureDocument &document)
{
    std::shared_ptr<TResultsContext> &slot = m_contexts[&document];
    if (!slot)
        slot = std::make_shared<TResultsContext>();
    return *slot;
}

ResultsView *ResultServices::viewOf(const StructureDocument &document)
{
    TfrmChildForm *window = document.window();
    return window ? window->findChild<ResultsView *>() : nullptr;
}

void ResultServices::decodeResultRecord(StructureDocument &document, const QString &line, int protVer,
                                        TStructItemData &item)
{
    TResultsContext &ctx = context(document);
    ctx.VariantName = document.InstrumentData.VariantName;
    ctx.DataCorrupt = 0;
    DecodeResultRecord(ctx, line, protVer, &item);
    if (ctx.DataCorrupt)
        document.DataCorrupt = 1;
}

QString ResultServices::resultCode(const StructureDocument &document) const
{
    const auto found = m_contexts.constFind(&document);
    return found == m_contexts.constEnd() ? QString() : (*found)->ResultsData.Code;
}

int ResultServices::recordStatus(const StructureDocument &document, TVerdictRecord record) const
{
    const auto found = m_contexts.constFind(&document);
    if (found == m_contexts.constEnd())
        return 0;
    const TResultsData &r = (*found)->ResultsData;
    switch (record) {
    case TVerdictRecord::None: return 0;
    case TVerdictRecord::VOLT: return statusOf(r.Funct_VOLT);
    case TVerdictRecord::ISO: return statusOf(r.Funct_ISO);
    case TVerdictRecord::CONT: return statusOf(r.Funct_CONT);
    case TVerdictRecord::ZLINE: return statusOf(r.Funct_ZLINE);
    case TVerdictRecord::ZLOOP: return statusOf(r.Funct_ZLOOP);
    case TVerdictRecord::RCD: return statusOf(r.Funct_RCD);
    case TVerdictRecord::EARTH: return statusOf(r.Funct_EARTH);
    case TVerdictRecord::CURRENT: return statusOf(r.Funct_CURRENT);
    case TVerdictRecord::SENSOR: return statusOf(r.Funct_SENSOR);
    case TVerdictRecord::IMD: return statusOf(r.Funct_IMD);
    case TVerdictRecord::ISFL: return statusOf(r.Funct_ISFL);
    case TVerdictRecord::VISUAL: return statusOf(r.Funct_VISUAL);
    case TVerdictRecord::ERTCONT: return statusOf(r.Funct_ERTCONT);
    case TVerdictRecord::POLAR: return statusOf(r.Funct_POLAR);
    case TVerdictRecord::CorrCONN: return statusOf(r.Funct_CorrCONN);
    case TVerdictRecord::FOLTLOOP: return statusOf(r.Funct_FOLTLOOP);
    case TVerdictRecord::FULSCHED: return statusOf(r.Funct_FULSCHED);
    case TVerdictRecord::DOMSCHED: return statusOf(r.Funct_DOMSCHED);
    case TVerdictRecord::FUNCTION: return statusOf(r.Funct_FUNCTION);
    case TVerdictRecord::RING: return statusOf(r.Funct_RING);
    case TVerdictRecord::CONTAT: return statusOf(r.Funct_CONTAT);
    case TVerdictRecord::VARISTOR: return statusOf(r.Funct_VARISTOR);
    case TVerdictRecord::LOOP_Re: return statusOf(r.Funct_LOOP_Re);
    case TVerdictRecord::REBT_02: return statusOf(r.Funct_REBT_02);
    case TVerdictRecord::REBT_73: return statusOf(r.Funct_REBT_73);
    case TVerdictRecord::REBT_75: return statusOf(r.Funct_REBT_75);
    case TVerdictRecord::INC_NEUTR: return statusOf(r.Funct_INC_NEUTR);
    case TVerdictRecord::RPE: return statusOf(r.Funct_RPE);
    case TVerdictRecord::Zs: return statusOf(r.Funct_Zs);
    case TVerdictRecord::VISUAL_EAS: return statusOf(r.Funct_VISUAL_EAS);
    case TVerdictRecord::SOCKET: return statusOf(r.Funct_SOCKET);
    case TVerdictRecord::POWER: return statusOf(r.Funct_POWER);
    case TVerdictRecord::SOLAR: return statusOf(r.Funct_SOLAR);
    case TVerdictRecord::UIf: return statusOf(r.Funct_UIf);
    case TVerdictRecord::CONTVOLT: return statusOf(r.Funct_CONTVOLT);
    case TVerdictRecord::STEPVOLT: return statusOf(r.Funct_STEPVOLT);
    case TVerdictRecord::RES_MICRO: return statusOf(r.Funct_RES_MICRO);
    }
    return 0;
}

void ResultServices::writeResultMarkup(StructureDocument &document, TStructItemData &item)
{
    const ResultsView *view = viewOf(document);
    WriteResultMarkup(context(document), item, view ? view->wrapGeometry() : WrapGeometry());
}

void ResultServices::refreshResults(StructureDocument &document)
{
    if (ResultsView *view = viewOf(document))
        view->RefreshResults();
}

void ResultServices::countTableRows(StructureDocument &document)
{
    if (ResultsView *view = viewOf(document))
        view->table().CountTableRows(view->level());
}

void ResultServices::layoutResultGrid(StructureDocument &document)
{
    if (ResultsView *view = viewOf(document))
        view->LayoutResultGrid();
}

void ResultServices::showItem(TfrmChildForm &window, StructTreeItem *item)
{
    if (ResultsView *view = viewOf(window.document()))
        view->showItem(item);
}

QWidget *ResultServices::createResultsView(TfrmChildForm &window)
{
    auto *view = new ResultsView(window.document());
    const StructureDocument *document = &window.document();
    QObject::connect(&window, &QObject::destroyed, [this, document] { m_contexts.remove(document); });
    return view;
}

void ResultServices::initialiseWindow(TfrmChildForm &window)
{
    if (ResultsView *view = viewOf(window.document()))
        view->LoadViewState();
}
