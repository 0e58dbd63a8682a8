#pragma once

#include <QIcon>
#include <QString>

// The icon of a picture file beside the program (a path relative to the
// program folder), loaded once per path and process: every document window
// shows the same item and mark pictures.
QIcon ProgramIcon(const QString &relativePath);
