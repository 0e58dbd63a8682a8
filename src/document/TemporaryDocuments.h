#pragma once

#include <QString>

// The temporary documents of downloads and imports ("#DownLoad<n>#",
// "#Import<n>#") in the results folder beside the program.
namespace TemporaryDocuments {

// The full path of a temporary document name; empty for an empty or unsafe name.
QString path(const QString &fileName);

// Deletes the temporary document when the name is not empty and names a
// regular file in the results folder; anything else is left alone.
void remove(const QString &fileName);

}
