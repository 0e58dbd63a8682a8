/*
 * Builds the user's message from a read result, one part per line: a general heading, the reason,
 * the error detail and the line concerned. Parts that do not apply are left out, and a successful
 * read gives an empty text.
 */
#include "document/DocumentReadMessage.h"

#include "common/LangText.h"

#include <QStringList>

namespace {

struct ProblemText
{
    DocumentReadProblem problem;
    const char *key;
};

const ProblemText ProblemTexts[] = {
    {DocumentReadProblem::NotANumber, "msgReadNotNumber_35"},
    {DocumentReadProblem::EndsEarly, "msgReadEndsEarly_35"},
    {DocumentReadProblem::NoItems, "msgReadNoItems_35"},
    {DocumentReadProblem::NotADocument, "msgNotADocument_35"},
    {DocumentReadProblem::TooLarge, "msgFileTooLarge_35"},
    {DocumentReadProblem::FileError, "msgFileNotReadable_35"},
};

QString ReasonText(DocumentReadProblem problem)
{
    for (const ProblemText &entry : ProblemTexts) {
        if (entry.problem == problem)
            return LangText(QLatin1String(entry.key));
    }
    // A problem without a table entry, such as Failed, adds no reason line; its error text then
    // explains it.
    return QString();
}

}

QString DocumentReadMessage(const DocumentReadResult &result)
{
    if (result.ok)
        return QString();
    QStringList parts;
    if (!result.refused())
        parts.append(LangText(QStringLiteral("msgReadError_35")));
    const QString reason = ReasonText(result.problem);
    if (!reason.isEmpty())
        parts.append(reason);
    if (!result.error.isEmpty())
        parts.append(result.error);
    if (result.lineNumber > 0) {
        parts.append(LangText(QStringLiteral("msgReadErrorLine_35")) + QLatin1Char(' ') + QString::number(result.lineNumber)
                     + QLatin1String(": ''") + result.lineExcerpt + QLatin1String("''"));
    }
    return parts.join(QLatin1Char('\n'));
}
