#pragma once

#include "common/results/ResultsData.h"

#include <QString>
#include <QtGlobal>

struct TStructItemData;
class CodeRegistry;

// The state of decoding one stored result line, handed to every field handler.
struct DecodeLine
{
    TResultsContext &context;
    const CodeRegistry &registry;
    QString code;                      // code text as it stands on the line ("103")
    int unitCode = 0;                  // base code for default units and prefix splits (103 -> 3)
    qint32 protVer = 1;                // result format version of the item's lines
    TStructItemData *item = nullptr;   // the measurement item; may be null
    int lastField = 2;                 // number of the last handled field of the line
    int field = 2;                     // number of the field being handled
    int curvePoints = 0;               // PV curve point count of this line
    bool restHasNoEffect = false;      // set by a handler: the fields after this one change nothing

    TResultsData &data() { return context.ResultsData; }

    // Unexpected-text rule: the document's data is marked, decoding goes on.
    void markCorrupt() { context.DataCorrupt = 1; }

    // Number of handled fields after the given one.
    int fieldsAfter(int field) const { return lastField > field ? lastField - field : 0; }

    // Unit-prefix split of a prefixed value field: shortens text to its number
    // and puts the prefix in front of (or in place of) the unit that the split
    // key names for this line's unit code.
    void splitUnitPrefix(QString &text, const QString &key);
    // The same with the key's number (CodeRegistry::findSplitKeyId).
    void splitUnitPrefix(QString &text, int splitKey);
};
