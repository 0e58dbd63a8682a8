#include "document/CommentLines.h"

#include "document/DocumentSections.h"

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

QString WrittenLine(const QString &piece)
{
    return BlanksAfterDashes(piece) ? piece + QLatin1Char(' ') : piece;
}

}

namespace CommentLines {

QStringList fileLines(const QString &commentLine)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < commentLine.size(); ++at) {
        const QChar c = commentLine.at(at);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(WrittenLine(commentLine.mid(start, at - start)));
        if (c == QLatin1Char('\r') && at + 1 < commentLine.size() && commentLine.at(at + 1) == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    lines.append(WrittenLine(commentLine.mid(start)));
    return lines;
}

QString commentLine(QStringView fileLine)
{
    const std::optional<qsizetype> blanks = BlanksAfterDashes(fileLine);
    if (blanks && *blanks > 0)
        return fileLine.chopped(1).toString();
    return fileLine.toString();
}

bool endsSection(QStringView line, std::optional<QStringView> nextNonEmptyLine)
{
    return line == DocumentSections::SectionEnd
        && (!nextNonEmptyLine || DocumentSections::isHeader(*nextNonEmptyLine));
}

}
