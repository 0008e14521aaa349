/*
 * Checks that enlargePicture doubles a grey picture in both directions with bilinear weights,
 * moves the shared progress value along, and refuses stop requests and unusable pictures. The
 * tests build small inputs with greyPicture and compare the result row by row through greyRow or
 * as a whole pixel vector. The page band and the stop flag are globals, so a test that changes one
 * puts it back for the tests after it.
 */
#include "ConvProgress.h"
#include "PictureEnlarger.h"

#include <gtest/gtest.h>

using namespace ocr;

namespace {

GreyPicture greyPicture(int width, int height, std::initializer_list<int> values)
{
    // The number of values is not checked against width x height, which lets a test build a
    // picture with too little data.
    GreyPicture picture;
    picture.width = width;
    picture.height = height;
    for (int v : values)
        picture.pixels.push_back(std::uint8_t(v));
    return picture;
}

std::vector<int> greyRow(const GreyPicture &picture, int y)
{
    std::vector<int> row;
    for (int x = 0; x < picture.width; ++x)
        row.push_back(picture.pixels[std::size_t(y * picture.bytesPerLine() + x)]);
    return row;
}

} // namespace

TEST(PictureEnlarger, DoublesBothDirectionsWithBilinearWeights)
{
    const GreyPicture source = greyPicture(2, 2, {0, 40, 80, 160});
    GreyPicture enlarged;
    ASSERT_TRUE(enlargePicture(source, enlarged));
    ASSERT_EQ(enlarged.width, 4);
    ASSERT_EQ(enlarged.height, 4);
    ASSERT_TRUE(enlarged.isValid());
    // Rows 0 40 and 80 160 widen to 0 10 30 40 and 80 100 140 160; the
    // middle rows blend them 3:1 and 1:3, the outer rows repeat the edge.
    EXPECT_EQ(greyRow(enlarged, 0), (std::vector<int>{0, 10, 30, 40}));
    // Weights 3:1 towards the upper row: (3 x 10 + 100) / 4 = 32.5 and (3 x 30 + 140) / 4 = 57.5,
    // so halves round up.
    EXPECT_EQ(greyRow(enlarged, 1), (std::vector<int>{20, 33, 58, 70}));
    EXPECT_EQ(greyRow(enlarged, 2), (std::vector<int>{60, 78, 113, 130}));
    EXPECT_EQ(greyRow(enlarged, 3), (std::vector<int>{80, 100, 140, 160}));
}

TEST(PictureEnlarger, OneBytePerPixelAndEdgesRepeated)
{
    // A single column: the widened rows repeat their only pixel, and the
    // top and bottom rows repeat the edge rows.
    const GreyPicture source = greyPicture(1, 3, {200, 100, 0});
    GreyPicture enlarged;
    ASSERT_TRUE(enlargePicture(source, enlarged));
    ASSERT_EQ(enlarged.pixels.size(), std::size_t(2 * 6));
    EXPECT_EQ(enlarged.pixels, (std::vector<std::uint8_t>{200, 200, 175, 175, 125, 125, 75, 75, 25, 25, 0, 0}));
}

TEST(PictureEnlarger, ProgressRunsThroughItsShareOfThePageBand)
{
    // The band starts above zero and is 10 wide, so the expected value depends on both its start
    // and its width.
    conv::pageBandStart = 10.0f;
    conv::pageBandEnd = 20.0f;
    conv::conversionProgress = 0.0f;
    GreyPicture enlarged;
    ASSERT_TRUE(enlargePicture(greyPicture(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}), enlarged));
    // From 10 + 0.05 x 10 by 0.2 x 10.
    EXPECT_FLOAT_EQ(conv::conversionProgress.load(), 12.5f);
    conv::pageBandStart = 0.0f;
    conv::pageBandEnd = 100.0f;
}

TEST(PictureEnlarger, RefusesStopsAndBadPictures)
{
    GreyPicture enlarged;
    conv::stopRequested = 1;
    EXPECT_FALSE(enlargePicture(greyPicture(2, 1, {0, 0}), enlarged));
    // Cleared before the next calls, so that those pictures are refused for their own faults and
    // not for the stop.
    conv::stopRequested = 0;
    EXPECT_FALSE(enlarged.isValid());

    EXPECT_FALSE(enlargePicture(GreyPicture(), enlarged));
    GreyPicture shortData = greyPicture(2, 2, {0, 0, 0});
    EXPECT_FALSE(enlargePicture(shortData, enlarged));
    GreyPicture huge;
    huge.width = 20000;
    huge.height = 20000; // 1.6 gigapixels once enlarged; pixels never allocated
    EXPECT_FALSE(enlargePicture(huge, enlarged));
}
