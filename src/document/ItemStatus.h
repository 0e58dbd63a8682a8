#pragma once

#include "document/ItemVerdicts.h"
#include "document/VerdictRecord.h"

#include "common/StructItem.h"

#include <cstdint>

class StructureDocument;
struct TResultsData;
class StructTreeItem;
struct TStructItemData;

// The record whose verdict decides the status for a function code; None for
// codes that leave the status alone (and for the insulation-tester codes).
TVerdictRecord VerdictRecordOfCode(int functionCode);

// The verdict byte (TRecordStatus) of a record of a decoded result.
std::uint8_t &VerdictByte(TResultsData &results, TVerdictRecord record);

// EvaluateItemStatuses: computes the status of every item but the root again.
void EvaluateItemStatuses(StructureDocument &document);

// Follows an item's stored lines as they are decoded one after another (the
// reader decodes them anyway) and notes what they give the item's status, as
// the status evaluation would: up to the line that decides, with the unknown
// content those lines hold. Around each decoded line:
//     verdicts.beforeLine(); decode the line; verdicts.afterLine();
// The outcome is kept only for items without a PV curve, and when decoding up
// to the deciding line leaves the item as decoding all its lines did.
class LineVerdicts
{
public:
    LineVerdicts(StructureDocument &document, const TStructItemData &data);

    void beforeLine();
    void afterLine();
    // A line has decided: the later lines do not change the outcome.
    bool decided() const { return m_decided; }
    const ItemVerdicts::Outcome &outcome() const { return m_outcome; }
    // Keeps the outcome for the next status evaluation of the item.
    void remember(const StructTreeItem *item, ItemVerdicts &verdicts) const;

private:
    StructureDocument &m_document;
    const TStructItemData &m_data;
    ItemVerdicts::Outcome m_outcome;
    std::uint8_t m_corruptBefore = 0;
    bool m_decided = false;
    // After the deciding line: the item's curve before the line, and whether a line changed it.
    QList<TGraph_Piont> m_curveBefore;
    std::int32_t m_curvePointsBefore = 0;
    std::int32_t m_auxNumberBefore = 0;
    bool m_laterLineChangedItem = false;
};
