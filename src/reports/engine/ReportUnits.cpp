/*
 * Converts between layout units and device pixels and measures text on both sides of that divide.
 * textWidth(), lineHeight() and ascent() use a shared 96-dpi image, so their results don't depend
 * on the output device, while textWidthOn() and wrapped() measure with the font from onDevice() on
 * the real device and convert through its dpi.
 */
#include "reports/engine/ReportUnits.h"

#include "common/Rounding.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <cmath>

namespace ReportUnits {

int toDevice(double units, int dpi)
{
    // For example, 10 units at 300 dpi are 31.25, giving 31 pixels, and 6 units at 72 dpi are 4.5,
    // giving 4.
    return int(RoundHalfEven(units * dpi / UnitsPerInch));
}

QRect toDevice(const QRectF &units, int dpiX, int dpiY)
{
    const int left = toDevice(units.left(), dpiX);
    const int top = toDevice(units.top(), dpiY);
    // The right edge is rounded from its own position, not from a rounded width: at 300 dpi, 10 to
    // 20 units becomes 31 to 62, and a neighbour starting at 20 also starts at 62.
    const int right = toDevice(units.left() + units.width(), dpiX);
    const int bottom = toDevice(units.top() + units.height(), dpiY);
    return QRect(left, top, right - left, bottom - top);
}

double fromMillimetres(double mm)
{
    return mm / 25.4 * UnitsPerInch;
}

QPaintDevice *measureDevice()
{
    // dots per metre of 96 dpi; QImage reports 96 as its logical dpi.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

int textWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font, measureDevice()).horizontalAdvance(text)));
}

QFont onDevice(const QFont &font)
{
    QFont printed = font;
    // pixelSize() is -1 for a font sized in points, which passes unchanged. A font of 16 pixels
    // becomes 16 * 72 / 96 = 12 points.
    if (font.pixelSize() > 0)
        printed.setPointSizeF(font.pixelSize() * 72.0 / UnitsPerInch);
    return printed;
}

double textWidthOn(const QFont &font, const QString &text, const QPaintDevice *device)
{
    return QFontMetricsF(onDevice(font), device).horizontalAdvance(text) * UnitsPerInch / device->logicalDpiX();
}

QStringList wrapped(const QString &text, const QFont &font, double width, const QPaintDevice *device)
{
    if (text.isEmpty() || width <= 0)
        return {text};
    QTextLayout layout(text, onDevice(font), device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double deviceWidth = width * device->logicalDpiX() / UnitsPerInch;
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine(), because it decides where this line
        // ends and the next begins.
        line.setLineWidth(deviceWidth);
        // Trimming drops the space left at a break, and also any indent at the start of the text.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{text} : lines;
}

int lineHeight(const QFont &font)
{
    return int(std::ceil(QFontMetricsF(font, measureDevice()).height()));
}

int ascent(const QFont &font)
{
    return int(std::ceil(QFontMetricsF(font, measureDevice()).ascent()));
}

QString familyFor(const QString &windowsName)
{
    const QString name = windowsName.trimmed();
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return name;
}

QFont font(const QString &windowsName, int points, bool bold, bool italic, bool underline)
{
    QFont result(familyFor(windowsName));
    result.setPointSize(points);
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    return result;
}

void installFontSubstitutes()
{
    for (const char *name : {"Arial", "MS Sans Serif", "Courier New", "Times New Roman"}) {
        const QString windowsName = QLatin1String(name);
        // substitute() returns the name itself when nothing is registered for it, so existing
        // substitutions are kept and repeated calls add nothing.
        if (QFont::substitute(windowsName) == windowsName)
            QFont::insertSubstitution(windowsName, familyFor(windowsName));
    }
}

}
