#pragma once

#include <QUrl>
#include <functional>

// Hands a file or a link to the desktop's program for it (web browser, mail program).
namespace DesktopLinks {

// False when no program took it.
bool open(const QUrl &url);

// Tests replace the desktop's opener; an empty function restores it.
using Opener = std::function<bool(const QUrl &)>;
void setOpenerForTests(Opener opener);

}
