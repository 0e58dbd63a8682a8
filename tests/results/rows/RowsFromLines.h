#pragma once

#include "results/writer/InspectionWrap.h"

#include <QString>
#include <QStringList>

// Decodes stored result lines one after the other into one result item, as
// the document reader does, and gives back all mark-up rows written for them.
// The English language file is in use.
struct LinesDocument
{
    QString variant = {};
    int protVer = 1;
    WrapGeometry wrap = {};
};

QStringList RowsFromLines(const QStringList &lines, const LinesDocument &document = {});
