#pragma once

#include "document/VerdictRecord.h"

#include <cstdint>

class StructureDocument;
struct TResultsData;
class StructTreeItem;

// The record whose verdict decides the status for a function code; None for
// codes that leave the status alone (and for the insulation-tester codes).
TVerdictRecord VerdictRecordOfCode(int functionCode);

// The verdict byte (TRecordStatus) of a record of a decoded result.
std::uint8_t &VerdictByte(TResultsData &results, TVerdictRecord record);

// ApplyRecordStatus: applies the document's current decoded result to the
// item's status; returns true (stop) when no further line of the item matters.
bool ApplyRecordStatus(StructureDocument &document, StructTreeItem *item);

// EvaluateItemStatuses: computes the status of every item but the root again.
void EvaluateItemStatuses(StructureDocument &document);
