/*
 * Splits a status line after its prefix: "SER12" gives the code "12", while other lines leave the
 * code empty.
 */
#include "link/StatusLine.h"

#include "common/UserMessages.h"

StatusLine StatusLine::of(const QString &line)
{
    StatusLine status;
    status.isStatus = line.startsWith(QLatin1String("SER"));
    if (status.isStatus)
        status.code = line.mid(3);
    return status;
}

void ShowInstrumentErrorCode(const QString &code)
{
    UserMessages::information(QStringLiteral("Error: #") + code);
}
