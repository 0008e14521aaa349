/*
 * Sorts the boxes once and groups them into rows of equal top, so that a query can use binary
 * search twice, first for the row and then for the left edge within it.
 */
#include "ContainedBoxes.h"

#include <algorithm>

namespace layout {

ContainedBoxes::ContainedBoxes(const QList<PixelBox> &boxes)
{
    m_entries.reserve(boxes.size());
    for (int i = 0; i < boxes.size(); ++i)
        m_entries.append(Entry{boxes[i], i});
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        if (a.box.y0 != b.box.y0)
            return a.box.y0 < b.box.y0;
        // The original index breaks ties, so equal corners still sort in a fixed order.
        return a.box.x0 != b.box.x0 ? a.box.x0 < b.box.x0 : a.index < b.index;
    });
    for (int i = 0; i < m_entries.size(); ++i) {
        // Sorting has put equal tops next to each other, so comparing with the last row is enough.
        // Tops 10, 10, 30 give the ranges 0 to 2 and 2 to 3, end excluded.
        if (m_rows.isEmpty() || m_rows.last().top != m_entries[i].box.y0)
            m_rows.append(Row{m_entries[i].box.y0, i, i + 1});
        else
            m_rows.last().end = i + 1;
    }
}

ContainedBoxes::Found ContainedBoxes::inside(const PixelBox &area) const
{
    constexpr int limit = 2;
    Found found;
    auto row = std::lower_bound(m_rows.begin(), m_rows.end(), area.y0,
                                [](const Row &r, int top) { return r.top < top; });
    for (; row != m_rows.end() && row->top <= area.y1 && found.count < limit; ++row) {
        ++m_probes;
        const auto rowBegin = m_entries.begin() + row->begin, rowEnd = m_entries.begin() + row->end;
        auto entry = std::lower_bound(rowBegin, rowEnd, area.x0,
                                      [](const Entry &e, int left) { return e.box.x0 < left; });
        for (; entry != rowEnd && entry->box.x0 <= area.x1 && found.count < limit; ++entry) {
            ++m_probes;
            const PixelBox &b = entry->box;
            // Top and left already lie within the area through the search and loop bounds, so only
            // right and bottom remain to be tested.
            if (b.x1 <= area.x1 && b.y1 <= area.y1) {
                found.index = entry->index;
                ++found.count;
            }
        }
    }
    if (found.count != 1)
        found.index = -1;
    return found;
}

} // namespace layout
