#pragma once

#include "results/markup/ResultText.h"

#include <QList>
#include <QString>

class NumberedTexts;

// What a symbol command produces: "Write" gives glyphs and pictures for the
// screen and the printer, "ClipBrd" gives plain texts for the clipboard and export.
enum class MarkupMode { Write, ClipBrd };

// The outcome of interpreting one result mark-up row.
struct TParsedRow
{
    QList<TResultText> TextRuns;  // the stored runs, in order; every one has a text or a picture
    TResultText CurRun;           // attributes in force at the end of the row (text empty)
    TResCommProp RowProps;        // level and row kind

    int RunCount() const { return int(TextRuns.size()); }
    QString firstRunText() const { return TextRuns.isEmpty() ? QString() : TextRuns.first().Text; }
};

// The default attributes every row starts from: Courier New 10 pt, black, left,
// no style, default character set; level 1 and no kind.
TResultText DefaultTextAttributes();

// Interprets one mark-up row. The first character is the row's tag and is not
// read. Never throws: malformed or unknown commands are consumed without effect.
// "#K" texts come from `texts` (the program's table when none is given).
TParsedRow ParseMarkupRow(const QString &row, MarkupMode mode,
                          const NumberedTexts *texts = nullptr);

// The attributes and row properties in force at the end of `row`, as
// ParseMarkupRow leaves them, without collecting its runs (TextRuns stays empty).
TParsedRow ParseMarkupRowEnd(const QString &row, const NumberedTexts *texts = nullptr);

// The name a result's mark-up row gives it: the text of the row's first run when
// the row is a name row (kind "N"), else an empty text.
QString NameRowText(const QString &row);
