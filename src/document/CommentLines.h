#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A comment page's lines in the file. A comment section ends at the line
// "------", which a person may well type as a rule, so a comment line of six
// dashes followed by nothing but blanks is written with one blank more and
// read back with one blank fewer: readers of the file take it for a comment
// line, and it looks as typed.
namespace CommentLines {

// The file lines of one comment line: one line, or, where the comment line
// holds line breaks (CR LF, CR or LF), one line per piece, as a memo shows it.
QStringList fileLines(const QString &commentLine);

// The comment line that a file line of a comment section gives back.
QString commentLine(QStringView fileLine);

// True when a line of a comment section ends it. Files written before dash
// lines got their blank hold a typed "------" bare, so a bare "------" ends
// the section only where the file ends or the next non-empty line is a
// section header.
bool endsSection(QStringView line, std::optional<QStringView> nextNonEmptyLine);

}
