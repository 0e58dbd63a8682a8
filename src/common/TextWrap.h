#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

// Breaks one paragraph (no line feed inside) into lines that fit `width` pixels in the
// font of `metrics` and appends them to `lines`: at blanks where one lies before the
// edge, inside a word only when the word alone is too wide. Blanks at the end of a line
// are dropped; an empty paragraph adds no line.
void AppendWrappedParagraph(const QString &paragraph, const QFontMetrics &metrics, int width, QStringList &lines);

// A short text broken into at most `maxLines` lines of at most `width` pixels, at blanks
// and line feeds only; what the last line cannot hold is cut there with an ellipsis. A
// word is never broken: when one is wider than `width`, the text stays on one line, cut
// with an ellipsis (empty when not even the ellipsis fits).
QStringList WrapWholeWords(const QString &text, const QFontMetrics &metrics, int width, int maxLines);
