#include "link/download/DownloadMessages.h"

#include "common/LangText.h"
#include "common/UserMessages.h"

void WarnDownloadNotComplete()
{
    UserMessages::warning(LangText(QStringLiteral("msgDLoadNotCompl_50")));
}
