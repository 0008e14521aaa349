#pragma once
// Hand-built page commands for the table detection tests.

#include "VectorPath.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace testcmd {

inline layout::PathItem item(layout::PathItemKind kind, float x = 0, float y = 0)
{
    layout::PathItem i;
    i.kind = kind;
    i.c[0] = x;
    i.c[1] = y;
    return i;
}

inline const layout::Rgba kBlack{0, 0, 0, 1};
inline const layout::Rgba kGrey{0.5f, 0.5f, 0.5f, 1};

// A filled rectangle x0..x1, y0..y1 spelled move, three lines, close.
inline layout::VectorCommand fillRect(float x0, float y0, float x1, float y1, layout::Rgba colour = kBlack)
{
    using K = layout::PathItemKind;
    layout::VectorCommand c;
    c.kind = layout::CommandKind::FillPath;
    c.box = {x0, y0, x1, y1};
    c.path = {item(K::Move, x0, y0), item(K::Line, x1, y0), item(K::Line, x1, y1), item(K::Line, x0, y1),
              item(K::Close)};
    c.colour = colour;
    return c;
}

// A 1-point bar centred on the line from (x0, y0) to (x1, y1), which is
// horizontal or vertical.
inline layout::VectorCommand thinBar(float x0, float y0, float x1, float y1, layout::Rgba colour = kBlack)
{
    if (y0 == y1)
        return fillRect(x0, y0 - 0.5f, x1, y1 + 0.5f, colour);
    return fillRect(x0 - 0.5f, y0, x1 + 0.5f, y1, colour);
}

// A stroked polyline through the points (one move, then lines), with an
// optional close; box widened by half the line width.
inline layout::VectorCommand strokePolyline(std::initializer_list<std::pair<float, float>> points, bool close = false,
                                            float lineWidth = 1, layout::Rgba colour = kBlack)
{
    using K = layout::PathItemKind;
    layout::VectorCommand c;
    c.kind = layout::CommandKind::StrokePath;
    c.lineWidth = lineWidth;
    c.colour = colour;
    bool first = true;
    layout::Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto &[x, y] : points) {
        c.path.push_back(item(first ? K::Move : K::Line, x, y));
        first = false;
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
    }
    if (close)
        c.path.push_back(item(K::Close));
    const float h = lineWidth / 2;
    c.box = {box.x0 - h, box.y0 - h, box.x1 + h, box.y1 + h};
    return c;
}

inline layout::VectorCommand text(float x0 = 110, float y0 = 110, float x1 = 120, float y1 = 120)
{
    layout::VectorCommand c;
    c.kind = layout::CommandKind::FillText;
    c.box = {x0, y0, x1, y1};
    return c;
}

// The 2 x 2 grid rows y = 100, 150, 200 and columns x = 100, 200, 300.
inline std::vector<layout::VectorCommand> thinBarGrid()
{
    return {text(),
            thinBar(100, 100, 300, 100), thinBar(100, 150, 300, 150), thinBar(100, 200, 300, 200),
            thinBar(100, 100, 100, 200), thinBar(200, 100, 200, 200), thinBar(300, 100, 300, 200)};
}

inline std::vector<layout::VectorCommand> strokedGrid()
{
    return {text(),
            strokePolyline({{100, 100}, {300, 100}}), strokePolyline({{100, 150}, {300, 150}}),
            strokePolyline({{100, 200}, {300, 200}}), strokePolyline({{100, 100}, {100, 200}}),
            strokePolyline({{200, 100}, {200, 200}}), strokePolyline({{300, 100}, {300, 200}})};
}

} // namespace testcmd
