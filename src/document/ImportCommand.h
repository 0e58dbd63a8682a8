#pragma once

#include <QString>

class TfrmChildForm;

// The main window's Import command: a transfer log becomes a new document
// without a file; a zipped document is extracted beside itself and opened.
namespace ImportCommand {

enum class Origin {
    ImportAction,  // the Import dialog: the window is titled "#Import<n>#"
    OpenCommand,   // Open handed over a transfer log: the window takes the log's name
};

// ImportAccept. Returns the document window it opened, or none.
TfrmChildForm *ImportAccept(const QString &path, Origin origin);

// The temporary document name of import n: "#Import<n>#".
QString TemporaryName(int n);

}
