#pragma once
// A table cell as the Office writers take it: a box in output pixels (top,
// left, bottom, right - note top first), four border widths in whole points
// and four border colours plus a fill colour as 0xAARRGGBB. The same record
// with only the box set describes a whole table.

#include <cstdint>

namespace layout {

struct TableCell {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::int32_t borderTop = 0, borderRight = 0, borderBottom = 0, borderLeft = 0;
    std::uint32_t colourTop = 0, colourRight = 0, colourBottom = 0, colourLeft = 0;
    std::uint32_t fill = 0;
};
static_assert(sizeof(TableCell) == 13 * 4, "thirteen 32-bit words");

} // namespace layout
