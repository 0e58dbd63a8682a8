#pragma once

#include <QString>

// Text that goes into a mark-up row as it stands: every "#" is doubled, so a
// user-typed name such as "Room #2" is shown whole and cannot act as a command.
QString EscapeMarkupText(const QString &text);
