#pragma once

#include "results/writer/WriteResultMarkup.h"

#include <QList>
#include <QString>

#include <utility>

// The row writers of the function codes, one entry per code. The family
// writers add their codes here.
QList<std::pair<QString, RowWriter>> BuiltInRowWriters();
