#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// OpenAttachmentClick: opens an attachment file with the program the desktop
// associates with it. Nothing is ever run: programs, scripts, libraries and
// desktop entries are refused with a message.
namespace AttachmentOpening {

enum class Verdict { Opened, Missing, Refused, NotOpened };

// True for a file the desktop would run rather than show: execute permission,
// or a type or extension of programs, scripts and desktop entries.
bool isRunnable(const QString &path);

// Opens `fileName` of the attachment folder; tells the user when it is missing or refused.
Verdict open(const QString &folder, const QString &fileName);

// Tests replace the desktop's opener; an empty function restores it.
using Opener = std::function<bool(const QUrl &)>;
void setOpenerForTests(Opener opener);

}
