#pragma once

#include "reports/PdfTools.h"

#include <QList>
#include <QString>

// Reading the printed pages of the light report back from its PDF.
namespace LightReportPages {

// A file in the tests' output folder.
QString outputFile(const QString &name);

// The words of one PDF page in lines, top to bottom, each line left to right.
QList<QList<PdfTools::Word>> wordLines(QList<PdfTools::Word> words);
QList<QList<PdfTools::Word>> wordLines(const QString &pdf, int page);
QString lineText(const QList<PdfTools::Word> &line);

// One printed line of a results row of the light report.
struct RowLine
{
    int number = 0;        // the result's number on the first line of its header row, else 0
    bool heading = false;  // a line of a header row: number and path, or the date
    QString text;
};

// The lines of the results rows on one page: those below the column header
// and above the comments or the footer; from the page's words, or from the PDF.
QList<RowLine> rowLines(const QList<PdfTools::Word> &words, const QString &date);
QList<RowLine> rowLines(const QString &pdf, int page, const QString &date);

}
