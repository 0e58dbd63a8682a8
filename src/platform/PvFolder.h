#pragma once

#include <QString>

// The folder of the PV files (the module catalogue workbook, the PV analysis
// workbooks): the setting "PVFolder" of the program's settings key, by default
// ~/PV. Nothing is created here: the commands that write into it create it and
// report when they cannot.
namespace PvFolder {

QString path();
// A file name inside the folder.
QString file(const QString &fileName);

}
