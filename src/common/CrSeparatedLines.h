#pragma once

#include <QString>

// A text of several lines in the form the system keeps it (an instrument's firm and
// user texts): every CR LF pair and every lone LF becomes one CR; a lone CR stays.
QString CrSeparatedLines(const QString &text);

// The same text where it shows on one line (a report label, a one-line box): its lines
// separated by one blank, so it is measured as wide as it prints.
QString LinesOnOneLine(const QString &text);
