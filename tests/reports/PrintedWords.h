#pragma once

#include "reports/PdfTools.h"

#include <QImage>
#include <QRectF>
#include <QStringList>

#include <functional>

class ReportLayout;

// What a reader sees of the words of a printed page (pdftotext -bbox): their
// size, whether they lie inside the page frame, and whether any two overlap.
namespace PrintedWords {

// The point size a word is set in by design, and the least a text that is
// shrunk to fit its room may take (the same when it is never shrunk).
struct Size
{
    double points = 0;
    double smallest = 0;
};
using SizeOf = std::function<Size(const PdfTools::Word &)>;

// The frame of a layout's pages in points: the page less its margins.
QRectF frameOf(const ReportLayout &layout);

// One text per fault on the page: a word whose height lies outside 80-125 %
// of its size (or under 6 pt), a word outside the frame, two words that overlap.
QStringList faults(const QList<PdfTools::Word> &words, const QRectF &frame, const SizeOf &sizeOf);

// The faults of every page of a PDF, each prefixed with its page number.
QStringList pdfFaults(const QString &pdfPath, const QRectF &frame, const SizeOf &sizeOf);

// Dark pixels (grey under 128) of a PNG within a rectangle of its pixels.
int inkIn(const QString &pngPath, const QRect &area);
int inkIn(const QImage &image, const QRect &area);

}
