/*
 * Files each accepted box under every horizontal band it spans, so a new box is compared only with
 * boxes sharing one of its bands.
 */
#include "TakenBoxes.h"

#include <algorithm>

namespace layout {

TakenBoxes::TakenBoxes(int regionTop, int regionBottom, int expectedBoxes)
    : m_top(regionTop)
{
    const qint64 height = std::max<qint64>(1, qint64(regionBottom) - regionTop);
    const int bands = int(std::clamp<qint64>(expectedBoxes, 1, std::min<qint64>(height, 65536)));
    // Rounded up so the bands reach the region's bottom: height 1000 with 300 boxes gives 4
    // pixels.
    m_bandHeight = int((height + bands - 1) / bands);
    m_bands.resize(bands);
}

int TakenBoxes::bandOf(int y) const
{
    const qint64 band = (qint64(y) - m_top) / m_bandHeight;
    // Rows outside the region fall into the first or last band, so boxes there still meet.
    return int(std::clamp<qint64>(band, 0, m_bands.size() - 1));
}

bool TakenBoxes::takeIfFree(const PixelBox &box)
{
    // Boxes without area share area with nothing; their bands are those of
    // their rows all the same.
    const int first = bandOf(box.y0), last = bandOf(std::max(box.y0, box.y1 - 1));
    for (int band = first; band <= last; ++band)
        for (const PixelBox &taken : std::as_const(m_bands[band])) {
            ++m_probes;
            if (std::max(taken.x0, box.x0) < std::min(taken.x1, box.x1)
                && std::max(taken.y0, box.y0) < std::min(taken.y1, box.y1))
                return false;
        }
    // Filing waits until all bands have passed, so a refusal changes none.
    for (int band = first; band <= last; ++band)
        m_bands[band].append(box);
    return true;
}

} // namespace layout
