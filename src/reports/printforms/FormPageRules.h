#pragma once

#include <span>

// How the print twins of a form page differ from their screen controls:
// heights, the edit boxes set on their label's line, and the rows that close
// up to the printed widths. Numbers are the controls' numbers (OO_Label7: 7).

struct TwinHeightRule
{
    int first;
    int last;
    double factor;   // times the screen height, rounded
    bool autoSize;   // false: fixed box, words wrap
};

struct LabelEditPair
{
    int label;
    int edit;
};

// `follower` is placed 10 units after `leader`'s printed width (times 1.1 when widened).
struct CloseUpStep
{
    const char *follower;
    const char *leader;
    bool widened;
};

struct FormPageRules
{
    std::span<const TwinHeightRule> labelHeights;
    std::span<const LabelEditPair> pairs;   // floor plan: every n:n, see sameNumberPairs
    bool sameNumberPairs;
    std::span<const CloseUpStep> closeUp;
    bool boldEdits;
};

// The rules of a form page kind 0 to 3.
const FormPageRules &RulesOfFormPage(int pageKind);
