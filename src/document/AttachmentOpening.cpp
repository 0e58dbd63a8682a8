/*
 * Decides what happens when the user opens an attachment. The path is built from folder and name,
 * checked to be an existing file and put to isRunnable; only then does a local file URL go to the
 * opener, so the refusal has to stay ahead of that call. isRunnable looks at execute permission,
 * extension and MIME type, and one match is enough to refuse. The opener is the desktop's unless
 * setOpenerForTests has stored another one in the static that TestOpener holds.
 */
#include "document/AttachmentOpening.h"

#include "common/BoundedText.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>

namespace AttachmentOpening {

namespace {

// Created on the first call and kept until the program ends; returning a reference lets
// setOpenerForTests assign to it.
AttachmentOpening::Opener &TestOpener()
{
    static AttachmentOpening::Opener opener;
    return opener;
}

// Types whose "open" runs the file, with every type derived from them.
const char *const RunnableTypes[] = {
    "application/x-executable", "application/x-sharedlib", "application/x-shellscript",
    "application/x-desktop", "application/x-ms-dos-executable", "application/x-msdownload",
    "application/x-msi", "application/x-java-archive", "application/x-perl", "text/x-python",
    "text/x-python3", "application/x-ruby", "application/x-php", "application/x-appimage",
    "application/x-ms-shortcut", "application/javascript", "text/javascript", "application/x-bat",
};

// Extensions of the same, for systems whose type database does not know them.
bool HasRunnableExtension(const QFileInfo &info)
{
    static const QSet<QString> Extensions = {
        QStringLiteral("sh"),  QStringLiteral("bash"), QStringLiteral("csh"), QStringLiteral("zsh"),
        QStringLiteral("ksh"), QStringLiteral("py"),   QStringLiteral("pyw"), QStringLiteral("pl"),
        QStringLiteral("rb"),  QStringLiteral("php"),  QStringLiteral("js"),  QStringLiteral("jar"),
        QStringLiteral("exe"), QStringLiteral("com"),  QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("msi"), QStringLiteral("ps1"),  QStringLiteral("vbs"), QStringLiteral("vbe"),
        QStringLiteral("wsf"), QStringLiteral("scr"),  QStringLiteral("lnk"), QStringLiteral("desktop"),
        QStringLiteral("appimage"), QStringLiteral("run"), QStringLiteral("bin"), QStringLiteral("so"),
    };
    // suffix() is what follows the last dot: "notes.txt.SH" gives "sh" once lowered and matches,
    // while "run.sh.txt" gives "txt" and does not.
    return Extensions.contains(info.suffix().toLower());
}

}

bool isRunnable(const QString &path)
{
    const QFileInfo info(path);
    if (info.isExecutable() || HasRunnableExtension(info))
        return true;
    const QMimeDatabase types;
    // The type is looked up by name and by content because the two can disagree: a shell script
    // named "notes.txt" is plain text by its extension, and only its content can show what it is.
    for (const QMimeType &type : {types.mimeTypeForFile(info, QMimeDatabase::MatchExtension),
                                  types.mimeTypeForFile(info, QMimeDatabase::MatchContent)}) {
        for (const char *runnable : RunnableTypes) {
            if (type.inherits(QString::fromLatin1(runnable)))
                return true;
        }
    }
    return false;
}

Verdict open(const QString &folder, const QString &fileName)
{
    const QString path = Attachments::pathInFolder(folder, fileName);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        UserMessages::information(LangText(QStringLiteral("msgFileNotExist_35")));
        return Verdict::Missing;
    }
    if (isRunnable(path)) {
        UserMessages::information(LangText(QStringLiteral("msgAttachmentRefused_50")) + QLatin1Char('\n')
                                  + BoundedText::excerpt(fileName, 80));
        return Verdict::Refused;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    const bool opened = TestOpener() ? TestOpener()(url) : QDesktopServices::openUrl(url);
    // A failed hand-over shows no message here; the caller learns of it only through NotOpened.
    return opened ? Verdict::Opened : Verdict::NotOpened;
}

void setOpenerForTests(Opener opener)
{
    TestOpener() = std::move(opener);
}

}
