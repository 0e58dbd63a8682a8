#include "document/OpenDocuments.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentHost.h"

#include <QDir>
#include <QFileInfo>

namespace OpenDocuments {

namespace {

// The file's path with every link and "." or ".." resolved, as far as the file exists.
QString ResolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    if (!resolved.isEmpty())
        return resolved;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName());
}

// A new structure, an import or a download has only a proposed name, not a file of its own.
bool HoldsItsFile(const StructureDocument &document)
{
    return document.HasFile || document.ReadFailed;
}

void Tell(const char *key, const QString &path)
{
    UserMessages::information(LangText(QLatin1String(key)) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

}

bool sameFile(const QString &first, const QString &second)
{
    return !first.isEmpty() && !second.isEmpty() && ResolvedPath(first) == ResolvedPath(second);
}

TfrmChildForm *windowHolding(const QString &path, const TfrmChildForm *except)
{
    for (TfrmChildForm *window : Host().documentWindows()) {
        if (window != except && HoldsItsFile(window->document()) && sameFile(window->document().FileName, path))
            return window;
    }
    return nullptr;
}

bool refuseOpen(const QString &path)
{
    if (!windowHolding(path))
        return false;
    Tell("msgDocAlreadyOpen_50", path);
    return true;
}

bool refuseSaveOver(const QString &path, const TfrmChildForm *saving)
{
    if (!windowHolding(path, saving))
        return false;
    Tell("msgSaveOverOpenDoc_50", path);
    return true;
}

}
