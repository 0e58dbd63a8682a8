#pragma once

#include <QString>

// Where the program finds its files. Folders are returned without a trailing slash.
namespace AppPaths {

// Read-only data "beside the program" (main INI, language files, help, symbol art):
// <folder of the executable>/resources in the build tree, else <prefix>/share/kalivant.
QString programFolder();

// Writable per-user folder (QStandardPaths::AppDataLocation); created when missing.
QString dataFolder();

// dataFolder() + "/Results"; created when missing.
QString resultsFolder();

// Tests point the read-only data folder elsewhere; an empty text restores the default.
void setProgramFolder(const QString &folder);

// Joins a file name onto programFolder() (no check that it exists).
QString programFile(const QString &fileName);

// Joins a file name onto dataFolder().
QString dataFile(const QString &fileName);

}
