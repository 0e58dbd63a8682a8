#pragma once

#include <QString>

class ClipboardGrid;
class ResultsTable;

// The results table as delimited text: a header line (the texts of "No_3" and
// "Results_10"), then one line per text line of the table at the level, the
// number column, the delimiter and the results column. Lines are separated by
// the line end (none after the last). A cell holding the delimiter, a double
// quote, CR or LF is quoted with its quotes doubled.
namespace DelimitedExport {

enum class Delimiter { Tab, Semicolon };
enum class LineEnd { CrLf, Cr, Lf };

QChar delimiterCharacter(Delimiter delimiter);
QString lineEndText(LineEnd lineEnd);

// The text of the whole table; an empty text when the table numbers no item.
// The grid is emptied first and used as scratch.
QString TableText(const ResultsTable &table, int level, QChar delimiter, const QString &lineEnd,
                  ClipboardGrid &grid);

// Writes TableText to the file (created or truncated; an empty table leaves it
// empty) in the code page. Returns an empty text, or why the file could not be
// created or written.
QString ExportTableText(const ResultsTable &table, int level, const QString &path, QChar delimiter,
                        const QString &lineEnd, const QString &codePage, ClipboardGrid &grid);

}
