#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPaintDevice;

// Report layouts are measured in layout units: one unit is 1/96 inch, a
// screen pixel at 100 %. Everything is laid out in units with texts measured
// at 96 dpi, and converted to a device's pixels only when it is drawn, so a
// page breaks and wraps the same on screen, printer and PDF.
namespace ReportUnits {

inline constexpr int UnitsPerInch = 96;

// Units to device pixels at `dpi`, rounded (halves to even).
int toDevice(double units, int dpi);
// A rectangle in units to device pixels: each edge rounded on its own, so
// neighbouring rectangles share their edges exactly.
QRect toDevice(const QRectF &units, int dpiX, int dpiY);
// Millimetres to units (not rounded).
double fromMillimetres(double mm);

// The device texts are measured on: 96 dpi in both directions.
QPaintDevice *measureDevice();
// Width and height of a text at 96 dpi, in units (rounded up to whole units).
int textWidth(const QFont &font, const QString &text);
// The font as a device other than the 96-dpi layout draws it: a font sized in
// pixels means layout units, the 96-dpi pixels the text was measured in, so on
// the device it is the same point size; otherwise it would shrink to the
// device's dots.
QFont onDevice(const QFont &font);
// Width of a text as `device` draws it, in units (not rounded).
double textWidthOn(const QFont &font, const QString &text, const QPaintDevice *device);
// Breaks one text into lines no wider than `width` units as `device` draws
// them: at word boundaries, inside a word only when the word alone is too wide.
QStringList wrapped(const QString &text, const QFont &font, double width, const QPaintDevice *device);
int lineHeight(const QFont &font);
int ascent(const QFont &font);

// The installed face that stands for a Windows font name: "Arial" and
// "MS Sans Serif" are drawn with Liberation Sans, "Courier New" with
// Liberation Mono, "Times New Roman" with Liberation Serif; other names stay.
QString familyFor(const QString &windowsName);
// A report font: the face for the name, the size in points and the style.
QFont font(const QString &windowsName, int points, bool bold = false, bool italic = false,
           bool underline = false);
// Teaches Qt the face substitutions above, so fonts named by other code
// (the result renderer) find the same faces. Safe to call more than once.
void installFontSubstitutes();

}
