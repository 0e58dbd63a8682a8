/*
 * Derives item statuses from stored measurement lines and carries them up the tree. Decoding a
 * line fills the document's shared ResultsData; the function code found there selects a verdict
 * record, whose byte gives pass, fail or no change. LineVerdicts gathers these steps for one item,
 * and its outcome can be kept in the document's StatusVerdicts so that the next evaluation need
 * not decode the lines again. EvaluateItemStatuses then works in three passes that must run in
 * this order, as each reads the statuses set by the one before.
 */
#include "document/ItemStatus.h"

#include "document/DocumentServices.h"
#include "document/StructureDocument.h"

#include <optional>

namespace {

struct CodeRecord
{
    int code;
    TVerdictRecord record;
};

using R = TVerdictRecord;
// Several codes may lead to one record, as 1, 51 and 101 do to VOLT, but each code stands here
// once, so the order of the rows does not matter.
constexpr CodeRecord VerdictCodes[] = {
    {1, R::VOLT}, {51, R::VOLT}, {101, R::VOLT},
    {2, R::ISO}, {18, R::ISO}, {55, R::ISO}, {102, R::ISO}, {116, R::ISO},
    {3, R::CONT}, {56, R::CONT}, {103, R::CONT},
    {4, R::ZLINE}, {52, R::ZLINE}, {104, R::ZLINE},
    {5, R::ZLOOP}, {53, R::ZLOOP}, {105, R::ZLOOP},
    {6, R::RCD}, {54, R::RCD}, {106, R::RCD},
    {8, R::EARTH}, {57, R::EARTH}, {73, R::EARTH}, {108, R::EARTH},
    {9, R::CURRENT}, {58, R::CURRENT}, {109, R::CURRENT},
    {13, R::SENSOR}, {113, R::SENSOR},
    {14, R::IMD}, {69, R::IMD}, {114, R::IMD},
    {15, R::ISFL}, {68, R::ISFL}, {115, R::ISFL},
    {16, R::VISUAL},
    {17, R::ERTCONT},
    {19, R::POLAR}, {26, R::POLAR},
    {20, R::CorrCONN},
    {21, R::FOLTLOOP},
    {22, R::FULSCHED},
    {23, R::DOMSCHED},
    {24, R::FUNCTION},
    {25, R::RING}, {61, R::RING}, {63, R::RING}, {125, R::RING},
    {27, R::CONTAT}, {62, R::CONTAT}, {127, R::CONTAT},
    {28, R::VARISTOR}, {41, R::VARISTOR},
    {29, R::LOOP_Re},
    {30, R::REBT_02},
    {31, R::REBT_73},
    {32, R::REBT_75},
    {35, R::INC_NEUTR},
    {40, R::RPE},
    {42, R::Zs},
    {43, R::VISUAL_EAS},
    {64, R::SOCKET},
    {65, R::POWER},
    {66, R::SOLAR},
    {67, R::UIf},
    {71, R::CONTVOLT},
    {72, R::STEPVOLT},
    {80, R::RES_MICRO},
};

// These codes have no row in VerdictCodes. StepOfDecodedLine tests them first, because they set
// isNoStatus whereas an unlisted code changes nothing.
bool IsInsulationTesterCode(int code)
{
    return code == 201 || code == 202 || code == 204 || code == 206 || code == 207;
}

}

std::uint8_t &VerdictByte(TResultsData &results, TVerdictRecord record)
{
    switch (record) {
    case R::VOLT: return results.Funct_VOLT.Status;
    case R::ISO: return results.Funct_ISO.Status;
    case R::CONT: return results.Funct_CONT.Status;
    case R::ZLINE: return results.Funct_ZLINE.Status;
    case R::ZLOOP: return results.Funct_ZLOOP.Status;
    case R::RCD: return results.Funct_RCD.Status;
    case R::EARTH: return results.Funct_EARTH.Status;
    case R::CURRENT: return results.Funct_CURRENT.Status;
    case R::SENSOR: return results.Funct_SENSOR.Status;
    case R::IMD: return results.Funct_IMD.Status;
    case R::ISFL: return results.Funct_ISFL.Status;
    case R::VISUAL: return results.Funct_VISUAL.Status;
    case R::ERTCONT: return results.Funct_ERTCONT.Status;
    case R::POLAR: return results.Funct_POLAR.Status;
    case R::CorrCONN: return results.Funct_CorrCONN.Status;
    case R::FOLTLOOP: return results.Funct_FOLTLOOP.Status;
    case R::FULSCHED: return results.Funct_FULSCHED.Status;
    case R::DOMSCHED: return results.Funct_DOMSCHED.Status;
    case R::FUNCTION: return results.Funct_FUNCTION.Status;
    case R::RING: return results.Funct_RING.Status;
    case R::CONTAT: return results.Funct_CONTAT.Status;
    case R::VARISTOR: return results.Funct_VARISTOR.Status;
    case R::LOOP_Re: return results.Funct_LOOP_Re.Status;
    case R::REBT_02: return results.Funct_REBT_02.Status;
    case R::REBT_73: return results.Funct_REBT_73.Status;
    case R::REBT_75: return results.Funct_REBT_75.Status;
    case R::INC_NEUTR: return results.Funct_INC_NEUTR.Status;
    case R::RPE: return results.Funct_RPE.Status;
    case R::Zs: return results.Funct_Zs.Status;
    case R::VISUAL_EAS: return results.Funct_VISUAL_EAS.Status;
    case R::SOCKET: return results.Funct_SOCKET.Status;
    case R::POWER: return results.Funct_POWER.Status;
    case R::SOLAR: return results.Funct_SOLAR.Status;
    case R::UIf: return results.Funct_UIf.Status;
    case R::CONTVOLT: return results.Funct_CONTVOLT.Status;
    case R::STEPVOLT: return results.Funct_STEPVOLT.Status;
    case R::RES_MICRO: return results.Funct_RES_MICRO.Status;
    case R::None: break;
    }
    // Codes without a verdict record read a scratch byte that is always 0.
    static std::uint8_t none = 0;
    // The caller gets a writable reference, so the byte is cleared on each call; otherwise a value
    // written through an earlier reference would be read as a verdict.
    none = 0;
    return none;
}

TVerdictRecord VerdictRecordOfCode(int functionCode)
{
    for (const CodeRecord &entry : VerdictCodes) {
        if (entry.code == functionCode)
            return entry.record;
    }
    return TVerdictRecord::None;
}

namespace {

// What the current decoded result does to an item's status.
struct StatusStep
{
    std::optional<std::uint8_t> status;  // the status it sets, if any
    bool stop = false;                   // no further line of the item matters
};

// Reads the result that was decoded last, so it must run before another line is decoded. The tests
// go by precedence: a missing code beats the override status, and the override beats the verdict.
// An empty step keeps the status that earlier lines gave.
StatusStep StepOfDecodedLine(StructureDocument &document, std::uint8_t overrideStatus)
{
    const QString &code = document.ResultsData.Code;
    if (code.isEmpty())
        return {isNoCode, true};
    // An override does not stop the walk, so a later line without a code can still turn the
    // outcome into isNoCode.
    if (overrideStatus != NoOverrideStatus)
        return {overrideStatus, false};
    bool ok = false;
    const int number = code.toInt(&ok);
    if (!ok)
        return {};
    if (IsInsulationTesterCode(number))
        return {isNoStatus, false};
    const TVerdictRecord record = VerdictRecordOfCode(number);
    if (record == TVerdictRecord::None)
        return {};
    const int verdict = VerdictByte(document.ResultsData, record);
    // A verdict of 0 leaves the status as it was, so a pass from an earlier line survives it.
    if (verdict == 0)
        return {};
    // A fail is final, while a pass is provisional: lines giving pass, then fail, end as fail, and
    // nothing after that counts.
    if (verdict == 1)
        return {isFail, true};
    return {isPass, false};
}

}

// Both arguments are held by reference, so the document and the item data must outlive this
// object. The data are watched while the decoder changes them.
LineVerdicts::LineVerdicts(StructureDocument &document, const TStructItemData &data)
    : m_document(document)
    , m_data(data)
{
}

void LineVerdicts::beforeLine()
{
    // After the deciding line only changes to the item matter. Copying the list is cheap because
    // Qt shares its storage until one side is written to.
    if (m_decided) {
        m_curveBefore = m_data.GraphData_Solar.Points;
        m_curvePointsBefore = m_data.GraphData_Solar.PointCount;
        m_auxNumberBefore = m_data.GraphData.AuxNumber;
        return;
    }
    // The flag is cleared so that afterLine() can tell whether this very line set it; the earlier
    // value is merged back there.
    m_corruptBefore = m_document.DataCorrupt;
    m_document.DataCorrupt = 0;
}

void LineVerdicts::afterLine()
{
    if (m_decided) {
        // A write to the curve during decoding detaches it from the copy, so a lost share reveals
        // the change without comparing points. Once set, the flag stays set.
        m_laterLineChangedItem = m_laterLineChangedItem || !m_curveBefore.isSharedWith(m_data.GraphData_Solar.Points)
            || m_curvePointsBefore != m_data.GraphData_Solar.PointCount
            || m_auxNumberBefore != m_data.GraphData.AuxNumber;
        // Dropping the copy ends the sharing, so a later write to the curve need not duplicate it.
        m_curveBefore.clear();
        return;
    }
    m_outcome.corrupt = m_outcome.corrupt || m_document.DataCorrupt;
    // With the flag at 1 before a line that leaves it 0, the document gets its 1 back while the
    // item's own outcome is not marked corrupt by that line.
    m_document.DataCorrupt = m_document.DataCorrupt || m_corruptBefore;
    const StatusStep step = StepOfDecodedLine(m_document, m_data.OverrideStatus);
    // A later line that sets a status replaces the earlier one; a line without one leaves it
    // alone.
    if (step.status)
        m_outcome.status = step.status;
    m_decided = step.stop;
}

void LineVerdicts::remember(const StructTreeItem *item, ItemVerdicts &verdicts) const
{
    // Decoding an item's lines rebuilds its PV curve from them: an item with a
    // curve is decoded on every evaluation, as the curve may have changed since.
    const TGraphData_Solar &curve = m_data.GraphData_Solar;
    if (!m_laterLineChangedItem && curve.Points.isEmpty() && curve.PointCount == 0)
        verdicts.remember(item, m_document.InstrumentData.VariantName, Services().decoding, m_outcome);
}

namespace {

// The outcome of an item's stored lines, found by decoding them up to the one
// that decides.
ItemVerdicts::Outcome OutcomeOfLines(StructureDocument &document, StructTreeItem *item)
{
    TStructItemData &data = item->itemData();
    LineVerdicts verdicts(document, data);
    // A line that does not begin with "F" is skipped: it must not re-apply the previous line's result.
    for (const QString &line : std::as_const(data.FP_String)) {
        if (!line.startsWith(QLatin1Char('F')))
            continue;
        verdicts.beforeLine();
        DecodeStoredLine(document, line, data.ProtVer, data);
        verdicts.afterLine();
        // The remaining lines are not decoded at all, so the item and ResultsData stay as the
        // deciding line left them.
        if (verdicts.decided())
            break;
    }
    return verdicts.outcome();
}

}

void EvaluateItemStatuses(StructureDocument &document)
{
    QList<StructTreeItem *> items = document.tlTreeList.itemsInTreeOrder();
    if (items.isEmpty())
        return;
    items.removeFirst();  // the root keeps its status

    // 1. Measurement items from their own stored lines. What the lines gave
    //    when they were decoded last stands for decoding them again.
    ItemVerdicts &verdicts = document.StatusVerdicts;
    // Items gone from the tree leave their entries: past a bound only the tree's stay.
    const bool pruning = verdicts.size() > 2 * items.size() + 64;
    ItemVerdicts kept;
    const ResultDecoding *decoder = Services().decoding;
    for (StructTreeItem *item : std::as_const(items)) {
        TStructItemData &data = item->itemData();
        // The lookup uses the same variant name and decoder as the remember() calls, here and in
        // LineVerdicts.
        const ItemVerdicts::Outcome *known = verdicts.find(item, document.InstrumentData.VariantName, decoder);
        const ItemVerdicts::Outcome outcome = known ? *known : OutcomeOfLines(document, item);
        // Without a status in the outcome the item keeps the one it had.
        if (outcome.status)
            data.ItemStatus = *outcome.status;
        // A remembered outcome must raise the flag too, since its lines are not decoded this time.
        // The flag is only raised here, never cleared.
        if (outcome.corrupt)
            document.DataCorrupt = 1;
        // An item without lines has nothing worth keeping. A known outcome is already stored, but
        // while pruning it has to be copied to the new store.
        if (data.FP_String.isEmpty() || (known && !pruning))
            continue;
        (pruning ? kept : verdicts).remember(item, document.InstrumentData.VariantName, decoder, outcome);
    }
    if (pruning)
        verdicts = std::move(kept);

    // 2. Structure items from their measurement children.
    for (StructTreeItem *item : std::as_const(items)) {
        TStructItemData &data = item->itemData();
        if (IsMeasurementType(data.Type))
            continue;
        data.ItemStatus = isNone;
        bool taken = false;
        for (int i = 0; i < item->childCount(); ++i) {
            const TStructItemData &child = item->childItem(i)->itemData();
            // Children with isNoStatus do not count. If no child counts, the item itself ends as
            // isNoStatus below; if those that count are all isNone, it stays isNone.
            if (!IsMeasurementType(child.Type) || child.ItemStatus == isNoStatus)
                continue;
            taken = true;
            // One failed child decides, so pass, fail, pass gives isFail.
            if (child.ItemStatus == isFail) {
                data.ItemStatus = isFail;
                break;
            }
            if (child.ItemStatus != isNone)
                data.ItemStatus = isPass;
        }
        if (!taken)
            data.ItemStatus = isNoStatus;
    }

    // 3. Fail and pass rise through the circuit levels until nothing changes.
    bool changed = true;
    // If a parent is visited before its child, a fail climbs one level per sweep, hence the
    // repetition. It ends because a status only moves from isNone to pass or fail, or from pass to
    // fail, so each item changes at most twice.
    while (changed) {
        changed = false;
        for (StructTreeItem *item : std::as_const(items)) {
            TStructItemData &data = item->itemData();
            // Types up to itMPE take nothing from below, and an item that has failed cannot change
            // any more.
            if (data.Type <= itMPE || IsMeasurementType(data.Type) || data.ItemStatus == isFail)
                continue;
            std::uint8_t rising = isNone;
            for (int i = 0; i < item->childCount(); ++i) {
                const TStructItemData &child = item->childItem(i)->itemData();
                if (IsMeasurementType(child.Type) || (child.Type >= itBlock && child.Type <= itMPE))
                    continue;
                if (child.ItemStatus == isFail) {
                    rising = isFail;
                    break;
                }
                if (child.ItemStatus == isPass)
                    rising = isPass;
            }
            // An item at isNoStatus meets neither condition: it keeps that status and hands
            // nothing up from below it.
            const bool risesFromNone = data.ItemStatus == isNone && rising != isNone;
            const bool failsFromPass = data.ItemStatus == isPass && rising == isFail;
            if (risesFromNone || failsFromPass) {
                data.ItemStatus = rising;
                changed = true;
            }
        }
    }
}
