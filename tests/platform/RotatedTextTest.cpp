/*
 * Draws a short text at (100, 100) into a white image and judges position and direction by the box
 * around its dark pixels. The helper also checks the painter's state after the call.
 */
#include "platform/RotatedText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// The box around the dark pixels of an image drawn on white.
QRect inkBox(const QImage &image)
{
    // Starts as a null rectangle and stays null when nothing dark was drawn, which the tests check
    // before using its edges.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage drawn(quint16 angle, QRect *inkOut = nullptr)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::red);
    painter.setBackground(Qt::blue);
    // An opaque blue background would show up as blue pixels if the drawing call used it.
    painter.setBackgroundMode(Qt::OpaqueMode);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::black);
    TextOutRotated(painter, 100, 100, angle, QStringLiteral("WWWW"));
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    EXPECT_EQ(painter.font().pixelSize(), 20);
    EXPECT_TRUE(painter.transform().isIdentity());
    // Painting must end before the image is read and returned.
    painter.end();
    if (inkOut)
        *inkOut = inkBox(image);
    return image;
}

}

TEST(RotatedText, AngleZeroDrawsHorizontallyBelowAndRightOfThePointWithoutBackground)
{
    QRect ink;
    const QImage image = drawn(0, &ink);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 100);
    EXPECT_GE(ink.top(), 100);
    EXPECT_GT(ink.width(), ink.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixel(x, y), QColor(Qt::blue).rgb()) << x << "," << y;
}

TEST(RotatedText, Angle900DrawsUpward)
{
    QRect ink;
    drawn(900, &ink);
    ASSERT_FALSE(ink.isNull());
    // The angle counts tenths of a degree: 900 is a quarter turn counterclockwise, so the text
    // runs up from y = 100.
    EXPECT_LE(ink.bottom(), 100);
    EXPECT_GE(ink.left(), 100);
    EXPECT_GT(ink.height(), ink.width());
}
