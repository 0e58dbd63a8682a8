#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Decodes a stored result line as a document of the given instrument variant
// reads it and gives back the mark-up rows the writer appends for it. The
// English language file is in use, so rows hold its texts.
QStringList RowsFromLine(const QString &line, const QString &variant = QString());

// One golden case: a stored line and the rows it must write.
struct RowsCase
{
    QString line;
    QStringList rows;
    QString variant = {};
};

// The rows one per line, for readable comparisons in test failures.
std::string RowsText(const QStringList &rows);

// Checks every case; a failure names the line and shows both row lists.
void ExpectRows(const std::vector<RowsCase> &cases);
