/*
 * Checks that a label asks for a repaint only when its text changes, and that its size hint and
 * drawing turn with the angle.
 */
#include "common/AutoSizeLabel.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(AutoSizeLabel, AnEqualTextRepaintsOnlyOnce)
{
    TAutoSizeLabel label;
    SetLabelText(label, QStringLiteral("Certificate"));
    SetLabelText(label, QStringLiteral("Certificate"));
    EXPECT_EQ(label.RepaintRequests(), 1);
    EXPECT_EQ(label.LabelText(), "Certificate");
    // The label's text is kept apart from text(), which stays empty.
    EXPECT_TRUE(label.text().isEmpty());
    SetLabelText(label, QStringLiteral("Other"));
    EXPECT_EQ(label.RepaintRequests(), 2);
}

TEST(AutoSizeLabel, TurnedTextFitsTheLabel)
{
    TAutoSizeLabel label;
    QFont font = label.font();
    font.setPixelSize(16);
    label.setFont(font);
    SetLabelText(label, QStringLiteral("WWWWWW"));
    const QSize flat = label.sizeHint();
    EXPECT_GT(flat.width(), flat.height());

    // 900 stands for a quarter turn, so the wide hint becomes a tall one.
    label.SetAngle(900);
    const QSize upright = label.sizeHint();
    EXPECT_GT(upright.height(), upright.width());
    label.resize(upright);

    const QImage image = label.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // Text drawn outside the label would leave hardly a dark pixel.
    EXPECT_GT(dark, 20);
}
