/*
 * Checks that the test application runs on Qt's offscreen platform.
 */
#include <gtest/gtest.h>
#include <QApplication>

TEST(TestHarness, RunsOnTheOffscreenPlatform)
{
    EXPECT_EQ(QGuiApplication::platformName(), QString("offscreen"));
}
