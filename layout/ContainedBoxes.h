#pragma once
// Finds, among many boxes that share no area with one another (the text
// lines of a layout region), those lying wholly inside a query box, without
// testing every box against every query.
//
// Example: lines A (10,10)-(50,20), B (60,10)-(90,20) and C (10,30)-(50,40)
// are kept sorted by top, then left: rows y=10 {A, B} and y=30 {C}. The
// query (0,0)-(55,25) looks only at the rows whose top lies in 0..25 (the
// row y=10); in that row it starts at the first left >= 0 (A) and stops at
// the first left beyond 55 (B): one box tested per row, whatever the page
// holds elsewhere. A query stops at its second box: the grid only tells no
// line, one line and several lines apart.

#include "PageModel.h"

#include <QList>

namespace layout {

class ContainedBoxes {
public:
    explicit ContainedBoxes(const QList<PixelBox> &boxes);

    struct Found {
        int count = 0;  // boxes inside the area: 0, 1, or 2 for two or more
        int index = -1; // the box's index in the constructor's list when count is 1
    };
    // The boxes of the constructor's list lying inside area (equal edges count).
    Found inside(const PixelBox &area) const;

    // Boxes and rows looked at by all queries so far: the work done.
    long long probes() const { return m_probes; }

private:
    struct Entry {
        PixelBox box;
        int index;
    };
    struct Row {
        int top;
        int begin; // range in m_entries
        int end;
    };
    QList<Entry> m_entries; // by top, then left
    QList<Row> m_rows;      // by top
    mutable long long m_probes = 0;
};

} // namespace layout
