/*
 * Draws small symbols with vector calls, each from its entry in the symbol table.
 * DrawSymbolPicture scales the painter so that the helpers work in the entry's nominal pixels
 * whatever the target size, then picks a helper by shape. The helpers share one SymbolCanvas over
 * the same painter, and its calls leave pen and font changed, so each helper sets its own pen
 * before drawing. SymbolImage renders an entry once at nominal size and keeps the result by code.
 */
#include "results/symbols/SymbolArt.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// Drawing aids in the nominal pixel grid of one picture.
class SymbolCanvas
{
public:
    SymbolCanvas(QPainter &painter, const SymbolPictureInfo &info)
        : p(painter), w(info.Width), h(info.Height)
    {
    }

    // Clears the brush as well, so the next path or rectangle is outlined, not filled. A helper
    // that wants a fill must set the brush after this call.
    void pen(double width = 1.0)
    {
        QPen line(Qt::black, width);
        line.setCapStyle(Qt::FlatCap);
        line.setJoinStyle(Qt::MiterJoin);
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
    }

    void text(const QRectF &box, const QString &s, double pixelSize, bool bold = false)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        // QFont needs a pixel size above zero, so 0.3 is raised to 1, while 4.4 rounds to 4.
        font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, s);
    }

    // One period of the test-current shape between x0 and x1 around the zero line y0.
    void wave(SymbolShape shape, double x0, double x1, double y0, double amplitude, bool inverted)
    {
        const double sign = inverted ? 1.0 : -1.0;  // screen y grows downwards
        QPainterPath path;
        // 41 points make the curve. At i = 10, t is 0.25 and the sine 1, so an upright wave peaks
        // at y0 - amplitude, above the zero line.
        const int steps = 40;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            double v = std::sin(2 * std::numbers::pi * t);
            // The second half period stays on the zero line, leaving a single hump.
            if (shape == SymbolShape::PulsatingWave && t > 0.5)
                v = 0;
            const QPointF point(x0 + (x1 - x0) * t, y0 + sign * amplitude * v);
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        pen(1.2);
        p.drawPath(path);
    }

    void axis(double x0, double x1, double y0)
    {
        QPen thin(QColor(120, 120, 120), 0.6);
        p.setPen(thin);
        p.drawLine(QPointF(x0, y0), QPointF(x1, y0));
    }

    QPainter &p;
    double w;
    double h;
};

// Strips the signs from a label: "+" becomes empty, which means no factor, and "-5" becomes "5".
// Only the SmoothDirect branch reads the sign, from the unstripped label.
QString factorText(const QString &label)
{
    QString factor = label;
    factor.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    if (factor == QLatin1String("1/2"))
        return QString(QChar(0x00BD));  // one half
    return factor;
}

void drawCurrentShape(SymbolCanvas &c, const SymbolPictureInfo &info)
{
    const QString label = QString::fromLatin1(info.Label);
    const QString factor = factorText(label);
    const bool labelled = !factor.isEmpty();
    // With a factor the shape takes the upper part and the factor the lower part.
    const double shapeBottom = labelled ? c.h * 0.62 : c.h;
    // For a height of 20, a factor gives shapeBottom 12.4, y0 6.2 and amplitude about 4.5; without
    // one they are 20, 10 and 6.
    const double y0 = shapeBottom / 2.0;
    const double amplitude = shapeBottom * (labelled ? 0.36 : 0.3);
    const double x0 = 1.5;
    const double x1 = c.w - 1.5;

    if (info.Shape == SymbolShape::SmoothDirect) {
        const bool negative = label.endsWith(QLatin1Char('-'));
        const bool positive = label.endsWith(QLatin1Char('+'));
        // Room for the sign is taken from the right end of both lines: 7.6 for a height of 20.
        const double signWidth = (negative || positive) ? c.h * 0.38 : 0.0;
        const double lineEnd = x1 - signWidth;
        c.pen(1.2);
        c.p.drawLine(QPointF(x0, y0 - amplitude * 0.4), QPointF(lineEnd, y0 - amplitude * 0.4));
        QPen dashed(Qt::black, 1.0);
        // Dash lengths count in pen widths, so at width 1 each dash and each gap is 1.5 nominal
        // pixels.
        dashed.setDashPattern({1.5, 1.5});
        c.p.setPen(dashed);
        c.p.drawLine(QPointF(x0, y0 + amplitude * 0.4), QPointF(lineEnd, y0 + amplitude * 0.4));
        if (negative || positive)
            c.text(QRectF(lineEnd, 0, signWidth + 1.5, shapeBottom), negative ? QStringLiteral("-") : QStringLiteral("+"),
                   shapeBottom * 0.7, true);
    } else {
        // The axis goes first so that the wave lies over it.
        c.axis(x0, x1, y0);
        // A phase of 0 or more on a picture that is not Small starts the wave one pixel further
        // right, beside the phase mark. Phase 180 turns it upside down, and a negative phase draws
        // no mark.
        c.wave(info.Shape, x0 + (info.Phase >= 0 && !info.Small ? 1.0 : 0.0), x1, y0, amplitude, info.Phase == 180);
        if (info.Phase >= 0 && !info.Small) {
            // The phase mark: a short start stroke in the direction of the first half wave.
            c.pen(1.0);
            // The same sign rule as in wave: 1 points down the screen, so the mark and the first
            // half wave agree.
            const double dir = info.Phase == 180 ? 1.0 : -1.0;
            c.p.drawLine(QPointF(x0, y0), QPointF(x0, y0 + dir * amplitude));
        }
    }
    if (labelled)
        c.text(QRectF(0, shapeBottom, c.w, c.h - shapeBottom), QString(QChar(0x00D7)) + factor, (c.h - shapeBottom) * 0.95);
}

void drawMark(SymbolCanvas &c, const QRectF &box, SymbolMark mark)
{
    // Insets the mark by a fifth on each side, so a box 10 wide leaves 6 for it.
    const QRectF in = box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2);
    c.pen(1.3);
    switch (mark) {
    case SymbolMark::Tick: {
        QPainterPath tick;
        tick.moveTo(in.left(), in.center().y());
        tick.lineTo(in.left() + in.width() * 0.38, in.bottom());
        tick.lineTo(in.right(), in.top());
        c.p.drawPath(tick);
        break;
    }
    case SymbolMark::Cross:
        c.p.drawLine(in.topLeft(), in.bottomRight());
        c.p.drawLine(in.topRight(), in.bottomLeft());
        break;
    case SymbolMark::Bar:
        c.p.drawLine(QPointF(in.left(), in.center().y()), QPointF(in.right(), in.center().y()));
        break;
    case SymbolMark::None:
        break;
    }
}

void drawBox(SymbolCanvas &c, const SymbolPictureInfo &info, const QRectF &box)
{
    c.pen(1.0);
    c.p.drawRect(box);
    // Letters take precedence; the mark is drawn only when the label is empty. In a box 20 high a
    // single letter gets 17 pixels and a longer label 14, as it needs more width.
    const QString letters = QString::fromLatin1(info.Label);
    if (!letters.isEmpty())
        c.text(box, letters, box.height() * (letters.size() > 1 ? 0.72 : 0.85), true);
    else
        drawMark(c, box, info.Mark);
}

void drawTurnArrow(SymbolCanvas &c)
{
    // Both sides come from the width, which keeps the ring round in a picture that is not square;
    // its lower edge lies at c.w - 0.5.
    const QRectF ring(1.5, 2.5, c.w - 3, c.w - 3);
    c.pen(1.2);
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so the top right quarter
    // stays open.
    c.p.drawArc(ring, 90 * 16, 270 * 16);  // from the top, counter-clockwise round to the right
    // Arrow head at the open end (top), pointing right.
    const QPointF tip(ring.center().x() + 2.5, ring.top());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - 3, tip.y() - 2.2);
    head.lineTo(tip.x() - 3, tip.y() + 2.2);
    head.closeSubpath();
    // Set after pen, which clears the brush, so that the head is filled.
    c.p.setBrush(Qt::black);
    c.p.drawPath(head);
    c.p.setBrush(Qt::NoBrush);
}

void drawStaircase(SymbolCanvas &c)
{
    const int steps = 4;
    const double x0 = 1.5, x1 = c.w - 1.5, y0 = c.h - 2.5, y1 = 2.5;
    const double dx = (x1 - x0) / steps, dy = (y0 - y1) / steps;
    QPainterPath path;
    path.moveTo(x0, y0);
    // Each step goes up, then right. For a 15 by 15 picture dx is 3 and dy 2.5: from (1.5, 12.5)
    // to (1.5, 10), then (4.5, 10), ending at (13.5, 2.5).
    for (int i = 0; i < steps; ++i) {
        path.lineTo(x0 + i * dx, y0 - (i + 1) * dy);
        path.lineTo(x0 + (i + 1) * dx, y0 - (i + 1) * dy);
    }
    c.pen(1.2);
    c.p.drawPath(path);
}

void drawClamp(SymbolCanvas &c)
{
    // Open jaws on the left, the body and handle to the right, a conductor through the jaws.
    const QRectF jaws(1.5, 2.0, 11.0, 11.0);
    // The figure has fixed coordinates and reaches x = 20.5 plus half the pen; a narrower picture
    // would have it clipped.
    c.pen(1.5);
    // Runs from 30 to 330 degrees, leaving a 60-degree gap around three o'clock, where the body
    // begins at x = 12.5.
    c.p.drawArc(jaws, 30 * 16, 300 * 16);
    c.pen(1.0);
    c.p.drawRect(QRectF(12.5, 5.0, 8.0, 5.0));
    c.p.setBrush(Qt::black);
    c.p.drawEllipse(jaws.center(), 1.4, 1.4);
    c.p.setBrush(Qt::NoBrush);
}

void drawCapacitive(SymbolCanvas &c)
{
    c.pen(1.0);
    // The plates stay at x = 2 and 4; a wider picture only lengthens the right lead.
    const double mid = c.h / 2;
    c.p.drawLine(QPointF(0, mid), QPointF(2, mid));
    c.p.drawLine(QPointF(4, mid), QPointF(c.w, mid));
    c.pen(1.2);
    c.p.drawLine(QPointF(2, mid - 4), QPointF(2, mid + 4));
    c.p.drawLine(QPointF(4, mid - 4), QPointF(4, mid + 4));
}

void drawInductive(SymbolCanvas &c)
{
    // Three coil turns stacked from top to bottom.
    c.pen(1.0);
    // With a height of 18 each turn is 5 high, and the three fill 1.5 to 16.5.
    const double turn = (c.h - 3) / 3.0;
    // The negative span runs clockwise from the top, so each arc bulges right and ends where the
    // next begins.
    for (int i = 0; i < 3; ++i)
        c.p.drawArc(QRectF(1.0, 1.5 + i * turn, c.w - 3.0, turn), 90 * 16, -180 * 16);
    c.p.drawLine(QPointF((c.w - 1.0) / 2.0 - 0.5, 0), QPointF((c.w - 1.0) / 2.0 - 0.5, 1.5));
}

}

void DrawSymbolPicture(QPainter &painter, const SymbolPictureInfo &info, const QRectF &target)
{
    // An empty target would give a zero scale.
    if (target.width() <= 0 || target.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Fill and clip use the caller's coordinates, so they must come before translate and scale.
    // The clip only narrows one the caller has set.
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target, Qt::IntersectClip);
    // Moving before scaling keeps the offset unscaled. A 20-wide entry in a 40-wide target then
    // draws at double size, pen widths included. Width and Height of the entry must not be zero.
    painter.translate(target.topLeft());
    painter.scale(target.width() / info.Width, target.height() / info.Height);

    SymbolCanvas canvas(painter, info);
    switch (info.Shape) {
    case SymbolShape::AlternatingWave:
    case SymbolShape::PulsatingWave:
    case SymbolShape::SmoothDirect:
        drawCurrentShape(canvas, info);
        break;
    case SymbolShape::Multiplier:
        canvas.text(QRectF(0, 0, info.Width, info.Height * 0.45), QString(QChar(0x00D7)), info.Height * 0.5);
        canvas.text(QRectF(0, info.Height * 0.42, info.Width, info.Height * 0.58),
                    factorText(QString::fromLatin1(info.Label)), info.Height * 0.55, true);
        break;
    case SymbolShape::FramedLetter:
        // The half-pixel offset centres the one-wide outline on a pixel column, so at nominal size
        // its sides cover whole pixels.
        drawBox(canvas, info, QRectF(0.5, 1.5, info.Width - 1.0, info.Height - 3.0));
        break;
    case SymbolShape::CheckBox:
        // A fixed 9 by 9 box, whatever the entry's size, whereas the answer box below follows the
        // entry.
        drawBox(canvas, info, QRectF(1.0, 2.0, 9.0, 9.0));
        break;
    case SymbolShape::AnswerBox:
        drawBox(canvas, info, QRectF(1.0, 1.0, info.Width - 2.0, info.Height - 2.0));
        break;
    case SymbolShape::EmptyFrame:
        canvas.pen(1.0);
        painter.drawRect(QRectF(0.5, 0.5, info.Width - 1.0, info.Height - 1.0));
        break;
    case SymbolShape::TurnArrow:
        drawTurnArrow(canvas);
        break;
    case SymbolShape::Staircase:
        drawStaircase(canvas);
        break;
    case SymbolShape::Clamp:
        drawClamp(canvas);
        break;
    case SymbolShape::Capacitive:
        drawCapacitive(canvas);
        break;
    case SymbolShape::Inductive:
        drawInductive(canvas);
        break;
    }
    painter.restore();
}

QImage SymbolImage(int code)
{
    // Shared by all calls without a lock, so keep them on one thread.
    static QHash<int, QImage> cache;
    const auto found = cache.constFind(code);
    if (found != cache.constEnd())
        return *found;
    const SymbolPictureInfo *info = SymbolInfo(code);
    QImage image;
    if (info) {
        image = QImage(info->Width, info->Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The painter ends with this block, before the image is copied into the cache.
        QPainter painter(&image);
        DrawSymbolPicture(painter, *info, QRectF(0, 0, info->Width, info->Height));
    }
    // An unknown code stores a null image, so it is not looked up again.
    cache.insert(code, image);
    return image;
}
