// Bilinear enlargement by two, walked through one row.
//
// Output pixel x samples the source at x / 2 - 0.25 (pixel centres line up),
// so every source pixel p[i] yields two output pixels:
//     out[2i]     = (1 * p[i-1] + 3 * p[i]) / 4
//     out[2i + 1] = (3 * p[i]   + 1 * p[i+1]) / 4
// with p[-1] := p[0] and p[w] := p[w-1] at the edges. A row 0 40 becomes
// 0 10 30 40. Rows are blended the same way from the two nearest widened
// source rows, all in integers scaled by 16 and rounded once at the end.

#include "PictureEnlarger.h"

#include "ConvProgress.h"

#include <algorithm>

namespace ocr {

namespace {

// One source row widened to twice its width, each value times 4.
void widenRow(const std::uint8_t *row, int width, std::vector<std::uint16_t> &wide)
{
    wide.resize(std::size_t(width) * 2);
    for (int i = 0; i < width; ++i) {
        const int previous = row[std::max(i - 1, 0)];
        const int current = row[i];
        const int next = row[std::min(i + 1, width - 1)];
        wide[2 * std::size_t(i)] = std::uint16_t(previous + 3 * current);
        wide[2 * std::size_t(i) + 1] = std::uint16_t(3 * current + next);
    }
}

// Keeps the widened versions of the two source rows the current output row needs.
class WidenedRows {
public:
    explicit WidenedRows(const GreyPicture &source) : m_source(source) {}

    const std::vector<std::uint16_t> &row(int index)
    {
        // The slot used last is kept; the other one is refilled.
        for (int s = 0; s < 2; ++s) {
            if (m_slots[s].index == index) {
                m_next = 1 - s;
                return m_slots[s].wide;
            }
        }
        Slot &slot = m_slots[m_next];
        m_next = 1 - m_next;
        slot.index = index;
        widenRow(m_source.pixels.data() + std::size_t(index) * std::size_t(m_source.bytesPerLine()), m_source.width,
                 slot.wide);
        return slot.wide;
    }

private:
    struct Slot {
        int index = -1;
        std::vector<std::uint16_t> wide;
    };
    const GreyPicture &m_source;
    Slot m_slots[2];
    int m_next = 0;
};

void blendRows(const std::vector<std::uint16_t> &near, const std::vector<std::uint16_t> &far, std::uint8_t *out)
{
    for (std::size_t i = 0; i < near.size(); ++i)
        out[i] = std::uint8_t((3 * near[i] + far[i] + 8) / 16);
}

} // namespace

bool enlargePicture(const GreyPicture &source, GreyPicture &enlarged)
{
    enlarged = GreyPicture();
    if (!source.isValid() || 4 * std::int64_t(source.width) * source.height > kMaxEnlargedPixels)
        return false;

    const float bandStart = conv::pageBandStart.load();
    const float band = conv::pageBandEnd.load() - bandStart;
    const float progressStart = bandStart + 0.05f * band;
    const float progressSpan = 0.2f * band;

    GreyPicture result;
    result.width = 2 * source.width;
    result.height = 2 * source.height;
    result.pixels.resize(std::size_t(result.width) * std::size_t(result.height));
    WidenedRows rows(source);
    const int lastRow = source.height - 1;
    for (int y = 0; y < result.height; ++y) {
        if (conv::stopIsRequested())
            return false;
        const int i = y / 2;
        // The nearer source row weighs 3, the other 1.
        const int far = (y % 2 == 0) ? std::max(i - 1, 0) : std::min(i + 1, lastRow);
        const std::vector<std::uint16_t> &nearRow = rows.row(i);
        const std::vector<std::uint16_t> &farRow = rows.row(far);
        blendRows(nearRow, farRow, result.pixels.data() + std::size_t(y) * std::size_t(result.bytesPerLine()));
        conv::conversionProgress = progressStart + progressSpan * float(y + 1) / float(result.height);
    }
    enlarged = std::move(result);
    return true;
}

} // namespace ocr
