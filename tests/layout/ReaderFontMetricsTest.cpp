// Widths of text in the families the Office outputs name, and the spacing
// that makes it as wide as the page had it.

#include "ReaderFontMetrics.h"

#include <gtest/gtest.h>

using layout::readerSpacingFor;
using layout::readerTextWidth;

TEST(ReaderFontMetrics, WidthsFollowTheFamilysStandardFace)
{
    // Helvetica's "A" is 667/1000 em, Times' 722/1000 and bold Times' 722;
    // every Courier character is 600/1000.
    EXPECT_NEAR(readerTextWidth(QStringLiteral("Arial"), false, false, QStringLiteral("AA")), 1.334, 0.002);
    EXPECT_NEAR(readerTextWidth(QStringLiteral("Liberation Sans"), false, false, QStringLiteral("A")), 0.667, 0.001);
    EXPECT_NEAR(readerTextWidth(QStringLiteral("Times New Roman"), false, false, QStringLiteral("A")), 0.722, 0.001);
    EXPECT_NEAR(readerTextWidth(QStringLiteral("Times New Roman"), false, false, QStringLiteral("i")), 0.278, 0.001);
    EXPECT_NEAR(readerTextWidth(QStringLiteral("Arial"), true, false, QStringLiteral("i")), 0.278, 0.001);
    EXPECT_NEAR(readerTextWidth(QStringLiteral("Courier New"), true, true, QStringLiteral("W\u00e9!")), 1.8, 0.001);
    // Families without known metrics, and characters the face lacks.
    EXPECT_LT(readerTextWidth(QStringLiteral("Calibri"), false, false, QStringLiteral("A")), 0);
    EXPECT_LT(readerTextWidth(QStringLiteral("Arial"), false, false, QStringLiteral("A\u65e5")), 0);
}

TEST(ReaderFontMetrics, SpacingFillsThePagesWidthWithinWhatTrackingExplains)
{
    const struct {
        const char *family;
        const char *text;
        double size;
        double width;
        double expected;
    } cases[] = {
        // Four Courier characters at 10 points are 24 points wide: 3 points
        // more on the page spread over the three gaps between them.
        {"Courier New", "abcd", 10, 27, 1},
        {"Courier New", "abcd", 10, 24, 0},
        {"Courier New", "abcd", 10, 22.5, -0.5},
        // A face narrower than the page's: "HH" in Arial at 20 points is
        // 28.88 points, the page's face set it in 30.
        {"Arial", "HH", 20, 30, 1.12},
        // Beyond tracking: characters set far apart, or squeezed.
        {"Courier New", "abcd", 10, 24 + 3 * 5.5, 0},
        {"Courier New", "abcd", 10, 24 - 3 * 3.5, 0},
        // Unknown metrics, and a single character.
        {"Calibri", "abcd", 10, 26, 0},
        {"Courier New", "a", 10, 8, 0},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(readerSpacingFor(QString::fromUtf8(c.family), false, false, QString::fromUtf8(c.text), c.size,
                                     c.width),
                    c.expected, 0.005)
            << c.family << " " << c.text << " " << c.width;
    }
}
