#pragma once

#include "document/DocumentReader.h"

#include <QString>

// The text that tells the user why a document was not read completely or not
// opened at all, with the number and the start of the line concerned.
QString DocumentReadMessage(const DocumentReadResult &result);
