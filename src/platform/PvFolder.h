#pragma once

#include <QString>

// The folder of the PV files (the module catalogue workbook, the PV analysis
// workbooks): the setting "PVFolder" of the program's settings key, by default
// ~/PV. Created when it does not exist.
namespace PvFolder {

QString path();
// A file name inside the folder.
QString file(const QString &fileName);

}
