#include "document/CommentLines.h"

#include "platform/CodePage.h"
#include "platform/CodePageEncoder.h"

namespace {

// The number of blanks after "------" when the line is nothing else; none otherwise.
std::optional<qsizetype> BlanksAfterDashes(QStringView line)
{
    if (!line.startsWith(DocumentSections::SectionEnd))
        return std::nullopt;
    const QStringView rest = line.mid(DocumentSections::SectionEnd.size());
    for (const QChar c : rest) {
        if (c != QLatin1Char(' '))
            return std::nullopt;
    }
    return rest.size();
}

// The pieces of a comment line between its line breaks (CR LF, CR or LF).
QList<QStringView> Pieces(QStringView commentLine)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype at = 0; at < commentLine.size(); ++at) {
        const QChar c = commentLine.at(at);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        pieces.append(commentLine.mid(start, at - start));
        if (c == QLatin1Char('\r') && at + 1 < commentLine.size() && commentLine.at(at + 1) == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    pieces.append(commentLine.mid(start));
    return pieces;
}

}

namespace CommentLines {

QStringList fileLines(const QStringList &page, const QString &codePage)
{
    // The code page drops default-ignorable characters (U+200B, U+FEFF, U+2060 ...)
    // and writes a substitute for others it lacks: "------" and U+200B reach the
    // file as a bare "------", which must get its blank.
    CodePage::Encoder encoder(codePage);
    QStringList lines;
    for (const QString &comment : page) {
        for (const QStringView piece : Pieces(comment)) {
            QString stored = CodePage::decode(encoder.encode(piece), codePage);
            if (BlanksAfterDashes(stored))
                stored += QLatin1Char(' ');
            lines.append(stored);
        }
    }
    return lines;
}

QString commentLine(QStringView fileLine)
{
    const std::optional<qsizetype> blanks = BlanksAfterDashes(fileLine);
    if (blanks && *blanks > 0)
        return fileLine.chopped(1).toString();
    return fileLine.toString();
}

}
