#pragma once

#include <QString>

namespace FileMoves {

// Moves the file or folder `from` to `to`, making the folder above `to` as needed. Never
// over anything that holds the name `to`, not even a link that leads nowhere. Returns
// whether it moved.
bool toFreeName(const QString &from, const QString &to);

}
