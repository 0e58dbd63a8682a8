#pragma once

#include <QString>
#include <QStringView>

// Short display forms of texts that may be arbitrarily long (names and lines
// from documents). Only the first characters are looked at, so the cost does
// not grow with the text.
namespace BoundedText {

// At most `maxChars` characters of `text`, non-printable ones shown as U+FFFD;
// a longer text keeps `maxChars` - 1 of them and ends in "…".
QString excerpt(QStringView text, qsizetype maxChars);
// The same; a text that is shown as it is comes back shared, without a copy.
QString excerpt(const QString &text, qsizetype maxChars);

}
