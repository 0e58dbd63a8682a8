/*
 * Shows the altered names among those sent in one message, a quoted name per line.
 */
#include "link/ChangedNamesMessage.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/CheckedLine.h"

void ShowChangedNamesMessage(const QStringList &sentNames)
{
    const QStringList changed = ChangedFramedTexts(sentNames);
    if (changed.isEmpty())
        return;
    QStringList shown;
    // FramedFieldText also keeps a CR or LF in a name from breaking the list.
    for (const QString &name : changed)
        shown.append(QLatin1String("  \"") + FramedFieldText(name) + QLatin1Char('"'));
    UserMessages::information(LangText(QStringLiteral("msgNamesChanged_35")) + QLatin1Char('\n') + shown.join(QLatin1Char('\n')));
}
