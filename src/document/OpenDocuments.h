#pragma once

#include <QString>

class TfrmChildForm;

// The open document windows and the files they hold. A window holds the file it was
// opened from or last saved to; its Delete, moves and saves work on that file's
// attachment folder, so two windows never hold one file.
namespace OpenDocuments {

// True when both paths name the same document file: the same file once links are
// followed, or, for a file that does not exist, the same name in the same folder.
bool sameFile(const QString &first, const QString &second);

// The open window other than `except` that holds the file, or none.
TfrmChildForm *windowHolding(const QString &path, const TfrmChildForm *except = nullptr);

// Open: when another window holds the file already, tells so and returns true.
bool refuseOpen(const QString &path);

// Save As: when a window other than `saving` holds the file, tells that it is not
// replaced and returns true.
bool refuseSaveOver(const QString &path, const TfrmChildForm *saving);

}
