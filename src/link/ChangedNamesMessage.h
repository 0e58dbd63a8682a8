#pragma once

#include <QStringList>

// Tells the user which names went to the instrument altered: a line to the
// instrument cannot carry ";", CR, LF or a byte 0, so those became blanks.
// Shows nothing when no name was altered.
void ShowChangedNamesMessage(const QStringList &sentNames);
