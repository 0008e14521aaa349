#pragma once
// Plain records of the drawing commands that table reconstruction reads from
// a recorded page: one record per display-list node, in recording order, with
// the two words the detection writes back (disposition, areaMark). Page
// extraction fills them from its display list; tests and the bench fill them
// by hand or from a device that watches a page being run.
//
// Geometry is in page points, x to the right, y downwards, origin at the
// page's top-left corner (the page recorded with the identity transform).

#include <array>
#include <vector>

namespace layout {

// Kinds of the commands the detection looks at; everything else is Other.
enum class CommandKind : int { FillPath = 0, StrokePath = 1, FillText = 4, StrokeText = 5, Other = 99 };

// One path item. Move and Line use c[0], c[1]; Curve uses all six; Close none.
enum class PathItemKind : int { Move = 0, Line = 1, Curve = 2, Close = 3 };

struct PathItem {
    PathItemKind kind = PathItemKind::Move;
    std::array<float, 6> c{};
};

// The item count of a path in its flat encoding, where every item is its kind
// followed by its coordinates: a move or line counts 3, a curve 7, a close 1.
int encodedItemCount(const std::vector<PathItem> &path);

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool operator==(const Box &o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

// Affine transform: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Device RGB, components and alpha 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// What became of a command (shared with page extraction).
enum Disposition : int {
    DispositionBackground = 0, // still to be painted into the background
    DispositionTableRule = 1,  // a table rule or cell shading, not painted
    DispositionUnderline = 2,
    DispositionExamined = 4,   // a path that is not a rule, left to the picture pass
    DispositionPicture = 5,
};

struct VectorCommand {
    CommandKind kind = CommandKind::Other;
    Box box;                    // bounds of the command on the page (stroke width included)
    std::vector<PathItem> path; // untransformed path of path commands
    Transform transform;
    float lineWidth = 0;        // stroke width, 0 for fills
    Rgba colour;                // already converted to device RGB
    int disposition = DispositionBackground;
    int areaMark = 0;           // 1 when recorded as a filled area by table detection
};

} // namespace layout
