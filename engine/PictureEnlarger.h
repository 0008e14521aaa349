#pragma once
// Doubles a grey picture in both directions before recognition: small print
// recognises better at twice the size. The work moves conversionProgress over
// the rows and gives up on a stop request. Grey is all the recogniser needs
// (it binarises what it gets), and a third of the bytes of colour.

#include <cstdint>
#include <vector>

namespace ocr {

// An 8-bit grey picture, rows top to bottom, one byte per pixel (0 black,
// 255 white), no padding.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    int bytesPerLine() const { return width; }
    bool isValid() const
    {
        return width > 0 && height > 0 && pixels.size() == std::size_t(width) * std::size_t(height);
    }
};

// The largest enlarged picture (in pixels) the engine will build.
constexpr std::int64_t kMaxEnlargedPixels = std::int64_t(256) << 20;

// Bilinear 2x enlargement. While it runs, conversionProgress moves from
// bandStart + 0.05 x band by 0.2 x band, row by row, where band is the
// current page band. False (and an empty result) on a stop request, an
// invalid picture or one too large to enlarge.
bool enlargePicture(const GreyPicture &source, GreyPicture &enlarged);

} // namespace ocr
