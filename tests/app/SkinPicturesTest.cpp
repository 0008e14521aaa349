// The pictures of the skins come in pairs: the drawn size and a twin twice as
// large for high-resolution screens ("@2x", picked by Qt from the screen's
// pixel ratio), the same drawing at twice the detail rather than an
// enlargement.

#include <QDirIterator>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The mean difference of the colour and alpha channels, 0..255.
double meanDifference(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

TEST(SkinPictures, EveryPictureHasATwinDrawnTwiceAsLarge)
{
    int pictures = 0;
    QDirIterator pictureFiles(QStringLiteral(":/res"), {QStringLiteral("*.png")}, QDir::Files,
                              QDirIterator::Subdirectories);
    while (pictureFiles.hasNext()) {
        const QString path = pictureFiles.next();
        if (path.endsWith(QLatin1String("@2x.png")))
            continue;
        ++pictures;
        const QImage single(path);
        const QImage twin(path.chopped(4) + QStringLiteral("@2x.png"));
        ASSERT_FALSE(single.isNull()) << qPrintable(path);
        ASSERT_FALSE(twin.isNull()) << qPrintable(path);
        ASSERT_EQ(twin.size(), single.size() * 2) << qPrintable(path);
        // The same drawing: shrunk back it is the picture.
        const QImage shrunk = twin.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(shrunk, single), 10.0) << qPrintable(path);
        // Drawn anew, not the picture's pixels doubled.
        const QImage doubled = single.scaled(twin.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_GT(meanDifference(doubled, twin), 0.0) << qPrintable(path);
    }
    EXPECT_GE(pictures, 60);
}
