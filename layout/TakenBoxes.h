#pragma once
// Boxes taken one by one on the condition that each shares no area with the
// boxes taken before it, without testing every pair.
//
// Example: a region 0..1000 tall split into bands of 10 pixels (the band
// height is the region's height over the number of boxes expected, at least
// one pixel). A line (40,105)-(300,118) lies in bands 10 and 11: it is only
// tested against the boxes already filed in those two bands, and is filed
// there once taken. A box spanning the whole height is filed in every band,
// but ordinary lines, a band or two high, meet only their neighbours.

#include "PageModel.h"

#include <QList>

namespace layout {

class TakenBoxes {
public:
    TakenBoxes(int regionTop, int regionBottom, int expectedBoxes);

    // Takes box and returns true when it shares no area with a taken box;
    // otherwise leaves everything as it was and returns false.
    bool takeIfFree(const PixelBox &box);

    // Boxes looked at by all calls so far: the work done.
    long long probes() const { return m_probes; }

private:
    int bandOf(int y) const;

    int m_top;
    int m_bandHeight;
    QList<QList<PixelBox>> m_bands;
    long long m_probes = 0;
};

} // namespace layout
