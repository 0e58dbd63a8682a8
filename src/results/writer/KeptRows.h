#pragma once

#include "document/SharedTexts.h"

#include <QString>

// The rows of a document repeat thousands of times (titles, limits, the same
// values): each distinct row text is kept once and every item's row shares it,
// so writing a row that was written before allocates nothing. Rows are built in
// a reused buffer and only a new text is copied out.
//
// Kept rows are matched by their whole text, so they never go stale (a switch
// of language file only makes new texts). Outside files decide how many
// distinct rows there are: the set is emptied when it is full, and long rows
// are not kept at all.
class KeptRows
{
public:
    // The rows of this thread (the writers run on the thread reading a document).
    static KeptRows &ofThisThread();

    // The build buffer, emptied, its room kept. Valid until the next call.
    QString &emptyBuffer();
    // A row equal to text that shares the kept copy; text itself is not kept.
    QString share(const QString &text);

    static constexpr qsizetype MaxRows = 4096;
    static constexpr qsizetype MaxRowLength = 160;

private:
    QString m_buffer;
    SharedTexts m_rows{MaxRows};
};
