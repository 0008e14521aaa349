// The typical height of print, walked through a small picture.
//
// 1. Ink: Otsu's threshold splits the grey values into a dark and a light
//    class; the smaller class is the ink (dark print on paper, or light print
//    on a dark screen). A picture of one grey has no ink.
// 2. Blobs: ink pixels that touch (also diagonally) form one blob. Each row
//    is cut into runs of ink; a run that overlaps or touches a run of the row
//    above joins that run's blob (union-find), and a blob keeps its top and
//    bottom rows. In
//        row 0:  ..##....#..
//        row 1:  ...##...#..
//        row 2:  ........#..
//    the two runs of rows 0-1 on the left are one blob of height 2, the
//    column on the right a blob of height 3.
// 3. Height: blobs lower than kMinBlobHeight (specks, noise) and blobs more
//    than kMaxRuleAspect times as wide as tall (rules, underlines, dashes) are
//    not print; the median height of the rest is the answer. For Latin text
//    that lies between the x-height and the height of capitals; for CJK text
//    a little below the full character height (some characters fall apart
//    into blobs stacked one above the other).
//
// Memory is one row of runs and one union-find entry per blob start; a
// picture of noise that would need more than kMaxBlobs entries is judged by
// the rows read until then.

#include "PrintSize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace ocr {

namespace {

constexpr int kMinBlobHeight = 3;
constexpr int kMaxRuleAspect = 10;
constexpr std::size_t kMaxBlobs = std::size_t(1) << 20;

// Otsu's threshold: the grey value t that best separates the values <= t
// from those above. -1 when the picture has a single value.
int otsuThreshold(const GreyPicture &picture)
{
    std::array<std::uint64_t, 256> histogram{};
    for (const std::uint8_t value : picture.pixels)
        ++histogram[value];
    const double total = double(picture.pixels.size());
    double sumAll = 0.0;
    for (int v = 0; v < 256; ++v)
        sumAll += double(v) * double(histogram[std::size_t(v)]);
    double weightBelow = 0.0;
    double sumBelow = 0.0;
    double bestSpread = 0.0;
    int best = -1;
    for (int t = 0; t < 255; ++t) {
        weightBelow += double(histogram[std::size_t(t)]);
        sumBelow += double(t) * double(histogram[std::size_t(t)]);
        const double weightAbove = total - weightBelow;
        if (weightBelow == 0.0 || weightAbove == 0.0)
            continue;
        const double meanBelow = sumBelow / weightBelow;
        const double meanAbove = (sumAll - sumBelow) / weightAbove;
        const double spread = weightBelow * weightAbove * (meanBelow - meanAbove) * (meanBelow - meanAbove);
        if (spread > bestSpread) {
            bestSpread = spread;
            best = t;
        }
    }
    return best;
}

struct Run {
    int start; // first ink pixel
    int end;   // one past the last
    std::uint32_t blob;
};

struct Blob {
    std::uint32_t parent;
    int top;
    int bottom;
    int left;
    int right;
};

class Blobs {
public:
    bool full() const { return m_blobs.size() >= kMaxBlobs; }

    std::uint32_t add(int y, int start, int end)
    {
        const auto id = std::uint32_t(m_blobs.size());
        m_blobs.push_back(Blob{id, y, y, start, end - 1});
        return id;
    }

    std::uint32_t root(std::uint32_t id)
    {
        while (m_blobs[id].parent != id) {
            m_blobs[id].parent = m_blobs[m_blobs[id].parent].parent;
            id = m_blobs[id].parent;
        }
        return id;
    }

    void join(std::uint32_t a, std::uint32_t b)
    {
        a = root(a);
        b = root(b);
        if (a == b)
            return;
        Blob &kept = m_blobs[std::min(a, b)];
        Blob &merged = m_blobs[std::max(a, b)];
        merged.parent = std::min(a, b);
        kept.top = std::min(kept.top, merged.top);
        kept.bottom = std::max(kept.bottom, merged.bottom);
        kept.left = std::min(kept.left, merged.left);
        kept.right = std::max(kept.right, merged.right);
    }

    void extend(std::uint32_t id, int y, int start, int end)
    {
        Blob &blob = m_blobs[root(id)];
        blob.bottom = std::max(blob.bottom, y);
        blob.left = std::min(blob.left, start);
        blob.right = std::max(blob.right, end - 1);
    }

    // Heights of the blobs that may be print.
    std::vector<int> printHeights() const
    {
        std::vector<int> heights;
        for (std::size_t i = 0; i < m_blobs.size(); ++i) {
            const Blob &blob = m_blobs[i];
            if (blob.parent != i)
                continue;
            const int height = blob.bottom - blob.top + 1;
            const int width = blob.right - blob.left + 1;
            if (height >= kMinBlobHeight && width <= kMaxRuleAspect * height)
                heights.push_back(height);
        }
        return heights;
    }

private:
    std::vector<Blob> m_blobs;
};

void findRuns(const std::uint8_t *row, int width, int threshold, bool darkInk, std::vector<Run> &runs)
{
    runs.clear();
    int x = 0;
    while (x < width) {
        while (x < width && (row[x] <= threshold) != darkInk)
            ++x;
        const int start = x;
        while (x < width && (row[x] <= threshold) == darkInk)
            ++x;
        if (x > start)
            runs.push_back(Run{start, x, 0});
    }
}

} // namespace

int typicalPrintHeight(const GreyPicture &picture)
{
    if (!picture.isValid())
        return 0;
    const int threshold = otsuThreshold(picture);
    if (threshold < 0)
        return 0;
    const auto darkCount = std::count_if(picture.pixels.cbegin(), picture.pixels.cend(),
                                         [threshold](std::uint8_t v) { return v <= threshold; });
    const bool darkInk = std::size_t(darkCount) * 2 <= picture.pixels.size();

    Blobs blobs;
    std::vector<Run> above;
    std::vector<Run> current;
    for (int y = 0; y < picture.height && !blobs.full(); ++y) {
        findRuns(picture.pixels.data() + std::size_t(y) * std::size_t(picture.width), picture.width, threshold,
                 darkInk, current);
        std::size_t first = 0; // the first run above that may still touch
        for (Run &run : current) {
            while (first < above.size() && above[first].end < run.start)
                ++first;
            bool joined = false;
            // Runs touch when they overlap or meet at a corner.
            for (std::size_t i = first; i < above.size() && above[i].start <= run.end; ++i) {
                if (!joined) {
                    run.blob = above[i].blob;
                    blobs.extend(run.blob, y, run.start, run.end);
                    joined = true;
                } else {
                    blobs.join(run.blob, above[i].blob);
                }
            }
            if (!joined)
                run.blob = blobs.add(y, run.start, run.end);
        }
        std::swap(above, current);
    }

    std::vector<int> heights = blobs.printHeights();
    if (heights.empty())
        return 0;
    const auto middle = heights.begin() + std::ptrdiff_t(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    return *middle;
}

bool printNeedsEnlarging(int printHeight)
{
    return printHeight > 0 && printHeight < kMinPrintHeight;
}

} // namespace ocr
