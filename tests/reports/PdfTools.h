#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// The poppler tools the report tests read PDF files with.
namespace PdfTools {

// Text of the PDF (pdftotext -layout), pages separated by form feeds.
QString text(const QString &pdfPath);
// Text of one page (1-based).
QString pageText(const QString &pdfPath, int page);
// Every word on one page with its box in points (pdftotext -bbox).
struct Word
{
    QString text;
    QRectF box;
};
QList<Word> words(const QString &pdfPath, int page);
// "Pages:" of pdfinfo; -1 when pdfinfo failed.
int pageCount(const QString &pdfPath);
// Paper size of page 1 in points as "w x h" (pdfinfo "Page size").
QString pageSize(const QString &pdfPath);
// Renders one page to a PNG file at `dpi`; returns the PNG's path or empty.
QString renderPng(const QString &pdfPath, int page, int dpi, const QString &pngBase);

}
