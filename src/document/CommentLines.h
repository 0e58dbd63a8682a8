#pragma once

#include "document/DocumentSections.h"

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

// The file lines of a comment page written in the code page: one line per
// comment line, or, where a comment line holds line breaks (CR LF, CR or LF),
// one line per piece, as a memo shows it. Each line is as the code page stores
// it (a character it lacks is dropped or replaced), so the added blank follows
// what the file holds.
QStringList fileLines(const QStringList &page, const QString &codePage);

// The comment line that a file line of a comment section gives back.
QString commentLine(QStringView fileLine);

// True when the line is "------" and nothing else.
inline bool isBareDashLine(QStringView line)
{
    return line == DocumentSections::SectionEnd;
}

// A comment page ends at its last bare "------" before the next section header
// or the file's end: files written before dash lines got their blank hold a
// typed "------" bare, and a bare "------" that another one follows before the
// header is such a line. What lies between the end line and the header belongs
// to no page.
//
// `next` gives the lines that follow the page's first bare "------", one per
// call, and none at the file's end. The result is where the end line lies: 0
// when that "------" is the end line itself, k when it is the k-th line after
// it. The reader asks once per page, so reading stays linear in the file's size.
template <typename NextLine>
qsizetype endLineOffset(NextLine next)
{
    qsizetype lastBareDash = 0;
    qsizetype offset = 0;
    while (const std::optional<QStringView> line = next()) {
        ++offset;
        if (DocumentSections::isHeader(*line))
            break;
        if (isBareDashLine(*line))
            lastBareDash = offset;
    }
    return lastBareDash;
}

}
