#include "GreyPictureOf.h"
#include "PrintSize.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace ocr;

namespace {

QFont serifFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

// Three lines of running text in the given pixel size.
QImage printPicture(int pixelSize, QColor ink = Qt::black, QColor paper = Qt::white)
{
    const int lineHeight = pixelSize * 3 / 2;
    QImage image(40 * pixelSize, 5 * lineHeight, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setFont(serifFont(pixelSize));
    painter.setPen(ink);
    const char *lines[] = {"The quick brown fox jumps over the lazy dog,",
                           "pack my box with five dozen liquor jugs; and",
                           "sphinx of black quartz, judge my vow (1234)."};
    for (int i = 0; i < 3; ++i)
        painter.drawText(pixelSize, (i + 2) * lineHeight, QString::fromLatin1(lines[i]));
    return image;
}

QImage blankPicture(int width, int height, QColor paper)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    return image;
}

} // namespace

// The estimate lies between the x-height and the height of capitals of the
// print, whatever its size and polarity, so the choice follows the print.
TEST(PrintSize, MedianBlobHeightFollowsThePrintSize)
{
    const struct {
        int pixelSize;
        QColor ink;
        QColor paper;
        bool enlarge;
    } cases[] = {
        {12, Qt::black, Qt::white, true},          // a screenshot's small print
        {18, Qt::black, Qt::white, true},          // 9-point type at 150 dots per inch
        {18, Qt::white, QColor(40, 40, 90), true}, // light print on a dark screen
        {30, Qt::black, Qt::white, false},
        {42, Qt::black, Qt::white, false},         // 10-point type at 300 dots per inch
        {42, QColor(30, 30, 160), QColor(250, 240, 200), false},
        {80, Qt::black, Qt::white, false},
        {80, Qt::white, Qt::black, false},
    };
    for (const auto &c : cases) {
        const QFontMetrics metrics(serifFont(c.pixelSize));
        const GreyPicture picture = greyPictureOf(printPicture(c.pixelSize, c.ink, c.paper));
        const int height = typicalPrintHeight(picture);
        EXPECT_GE(height, metrics.xHeight() - 1) << c.pixelSize;
        EXPECT_LE(height, metrics.capHeight() + 2) << c.pixelSize;
        EXPECT_EQ(printNeedsEnlarging(height), c.enlarge) << c.pixelSize << " px, print " << height << " high";
    }
}

TEST(PrintSize, PicturesWithoutPrintAreLeftAlone)
{
    QImage specks = blankPicture(300, 200, Qt::white);
    for (int i = 0; i < 40; ++i)
        specks.setPixel((i * 37) % 300, (i * 53) % 200, qRgb(0, 0, 0));
    QImage rules = blankPicture(300, 200, Qt::white);
    {
        QPainter painter(&rules);
        painter.fillRect(10, 50, 280, 3, Qt::black);
        painter.fillRect(10, 150, 280, 2, Qt::black);
    }
    const struct {
        const char *name;
        QImage image;
    } cases[] = {
        {"white", blankPicture(300, 200, Qt::white)},
        {"one grey", blankPicture(300, 200, QColor(128, 128, 128))},
        {"specks", specks},
        {"rules", rules},
    };
    for (const auto &c : cases) {
        const GreyPicture picture = greyPictureOf(c.image);
        EXPECT_EQ(typicalPrintHeight(picture), 0) << c.name;
    }
    EXPECT_EQ(typicalPrintHeight(GreyPicture()), 0);
    EXPECT_FALSE(printNeedsEnlarging(0)); // no print: nothing to gain
}

// Blobs of known height: pixels that touch, also only at a corner, are one
// blob; the answer is the median of the blob heights.
TEST(PrintSize, BlobsJoinAcrossCornersAndTheMedianCounts)
{
    QImage image = blankPicture(200, 100, Qt::white);
    QPainter painter(&image);
    // Three separate blobs 10 high and two 30 high.
    for (int i = 0; i < 3; ++i)
        painter.fillRect(10 + 20 * i, 10, 4, 10, Qt::black);
    painter.fillRect(80, 10, 4, 30, Qt::black);
    painter.fillRect(90, 10, 4, 30, Qt::black);
    painter.end();
    EXPECT_EQ(typicalPrintHeight(greyPictureOf(image)), 10);

    // Four 6-high squares meeting corner to corner make one blob 24 high,
    // an inverted V (two strokes meeting at the top) one blob 8 high.
    QImage stairs = blankPicture(100, 60, Qt::white);
    QPainter stairsPainter(&stairs);
    for (int i = 0; i < 4; ++i)
        stairsPainter.fillRect(10 + 6 * i, 10 + 6 * i, 6, 6, Qt::black);
    stairsPainter.end();
    for (int i = 0; i < 8; ++i) {
        stairs.setPixel(60 + i, 40 - i, qRgb(0, 0, 0));
        stairs.setPixel(75 - i, 40 - i, qRgb(0, 0, 0));
    }
    GreyPicture picture = greyPictureOf(stairs);
    EXPECT_EQ(typicalPrintHeight(picture), 24); // of 24 and 8 the upper middle
}
