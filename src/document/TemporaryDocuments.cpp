/*
 * Turns temporary document names into paths in the results folder and deletes the files behind
 * them.
 */
#include "document/TemporaryDocuments.h"

#include "document/AttachmentFolder.h"
#include "platform/AppPaths.h"

#include <QFile>
#include <QFileInfo>

namespace TemporaryDocuments {

QString path(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    return Attachments::pathInFolder(AppPaths::resultsFolder(), fileName);
}

void remove(const QString &fileName)
{
    const QString file = path(fileName);
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // isFile() follows links, so links need their own test.
    if (info.isFile() && !info.isSymLink())
        QFile::remove(file);
}

}
