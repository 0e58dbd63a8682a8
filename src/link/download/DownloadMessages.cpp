/*
 * Shows language texts in message boxes: a fixed warning, and an information box by key.
 */
#include "link/download/DownloadMessages.h"

#include "common/LangText.h"
#include "common/UserMessages.h"

void WarnDownloadNotComplete()
{
    UserMessages::warning(LangText(QStringLiteral("msgDLoadNotCompl_50")));
}

void InformByKey(const char *key)
{
    UserMessages::information(LangText(QLatin1String(key)));
}
