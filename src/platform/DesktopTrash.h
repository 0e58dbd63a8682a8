#pragma once

#include <QString>

#include <optional>

// The user's desktop trash (the freedesktop.org trash): what goes there can still be
// restored, by the person from the file manager or by the program.
namespace DesktopTrash {

// Moves the file or folder to the trash. Returns where the trash keeps it, or nothing
// when it stays where it is.
std::optional<QString> moveIn(const QString &path);

// Moves what the trash keeps at `pathInTrash` back to `path` and removes its entry from
// the trash's records. Never over anything that holds the name `path`. Returns whether
// it went back.
bool putBack(const QString &pathInTrash, const QString &path);

}
