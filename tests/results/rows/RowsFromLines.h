#pragma once

#include "results/writer/CheckListWrap.h"

#include <QString>
#include <QStringList>

// Decodes stored result lines one after the other into one result item, as
// the document reader does, and gives back all mark-up rows written for them.
struct LinesDocument
{
    QString variant = {};
    int protVer = 1;
    WrapGeometry wrap = {};
    QString languageFile = {};  // absolute path; the program's English file when empty
};

QStringList RowsFromLines(const QStringList &lines, const LinesDocument &document = {});
