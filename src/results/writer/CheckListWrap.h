#pragma once

#include <QChar>
#include <QFont>
#include <QString>
#include <QStringList>

// What the wrap of inspection texts measures with: the results grid's font,
// the width of the table panel and of the grid's number column.
struct WrapGeometry
{
    QFont font = defaultFont();
    int panelWidth = 700;
    int column0Width = 40;

    // The width a wrapped line may take: the panel less the number column less
    // 160 pixels, less the edit box's own border and margins.
    int lineWidth() const;
    // Courier New 10 pt, made once: a geometry is made for every decoded line.
    static const QFont &defaultFont();
};

// Breaks a text into lines that fit the width in the font: at blanks where one
// lies before the edge, inside a word only when the word alone is too wide.
// A line feed in the text always breaks. An empty text gives no lines.
QStringList WrapInspectionText(const QString &text, const WrapGeometry &geometry);

// The mark-up rows of wrapped lines for a function code: code 16 writes
// "X#PR#L2" + line and "X#PR#L2   " + each further line; the inspection and
// schedule codes write prefix + first line and the continuation prefix + three
// blanks + each further line; other codes write nothing.
QStringList WrappedRows(const QString &code, const QString &prefix, const QStringList &lines);

// A small number that stands for the font in a key: equal fonts, equal numbers.
int WrapFontId(const QFont &font);

// WrappedRows of the wrapped text: the rows of an equal text, code, prefix and
// geometry are made once and share their text.
QStringList WrappedTextRows(const QString &code, const QString &prefix, const QString &text, const WrapGeometry &geometry);

// The prefix of continuation rows: the prefix up to its first "#L1" then
// "#L2", or the prefix unchanged when it holds no "#L1".
QString ContinuationPrefix(const QString &prefix);

// The answer symbol put in front of an inspection item text, or "".
QString InspectionAnswerSymbol(const QString &code, QChar answer);
