#pragma once
// Table detection writes the page model's own cell record: a box in output
// pixels (top, left, bottom, right - note top first), four border widths in
// whole points and four border colours plus a fill colour as 0xAARRGGBB. The
// same record with only the box set describes a whole table.

#include "PageModel.h"

namespace layout {

using TableCell = ::TableCell;
static_assert(sizeof(TableCell) == 13 * 4, "thirteen 32-bit words");

} // namespace layout
