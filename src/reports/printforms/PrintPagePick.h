#pragma once

#include "common/FileProtData.h"

#include <functional>

class StructTreeItem;
class StructureDocument;

// Print flags of a page-list entry, one per print form: "F" waiting to be
// printed in the current report, "T" printed, "N" not printed by that form.
namespace PrintFlag {
constexpr int FuseTable = 1;
constexpr int RCDTable = 2;
constexpr int LigRodTable = 3;
// The form pages: object 4, block/MPE 5, lightning rod 6, floor plan 7.
constexpr int formPage(int pageKind) { return 4 + pageKind; }
}

struct PickedPage
{
    bool taken = false;             // an entry waiting for this form was found
    TPageData page;                 // copy of that entry
    StructTreeItem *item = nullptr; // its item; none when no item has its number
};

// Takes the first entry of the document's page list that `kindFits` and whose
// print flag `flagIndex` is "F", marks it "T" and finds its item by ShowIndex.
PickedPage TakeNextPage(StructureDocument &document, int flagIndex, const std::function<bool(int kind)> &kindFits);
