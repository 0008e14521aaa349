// Columns of a text band, walked through a band 0..2480 x 0..3000 (300 dpi)
// holding a heading across the page (x 300..2180, y 100..160), then four
// lines of a left column (x 300..1200, tops 300, 360, 420, 480) beside four
// of a right column (x 1280..2180, same tops), then a caption across the
// page (y 700..760) above two short lines on each side.
//
//   order      the lines by their tops (ties by left edge): heading, the
//              eight column lines alternating left and right, caption, the
//              four lines below.
//   candidates a gutter position just right of each line's right edge plus
//              half the narrowest gutter (15 px, so gutters are 0.1 inch at
//              least), rounded up to 4 px: 1216 and 2196 among them.
//   best run   for each candidate, the runs of consecutive lines (in that
//              order) that keep clear of it. At 1216 the heading and the
//              caption cross; the eight lines between them keep clear, four
//              on each side: a run of 8, the longest with three lines or
//              more on each side. At 2196 every line is on the left: no run.
//   recursion  above the run, the heading alone: one strip across the band.
//              Below, the caption crosses 1216 and the four lines after it
//              have only two on each side: one strip across the band.
//   columns    within the run, each candidate no line crosses gives the
//              left edge of the first line right of it: 1280. A column
//              edge is kept when the lines between it and the previous kept
//              edge, and the lines right of it, are three or more each.
//              Each column must read as running text: most of its lines
//              start within a line's height below the one above (rows of
//              words spread far apart over the page are read across).
//   strips     heading (y 0..300, x 0..2480); columns x 0..1280 and
//              1280..2480 (y 300..700); caption and the rest (y 700..3000).
//              A strip's box starts at its first line's top and ends where
//              the next strip starts. A column run whose lines reach below
//              the next strip's first top (or the previous strip's lines
//              below its own) would share a row with them: it is read
//              across the band instead.

#include "TextColumns.h"

#include <algorithm>
#include <climits>

namespace layout {

namespace {

constexpr int kMinimumColumnLines = 3;
constexpr int kHalfGutter = 15; // pixels at 300 dpi
constexpr int kMaximumColumnRuns = 16; // per band, bounding the work on a dense page
constexpr int kCandidateStep = 4; // pixels

bool crosses(const PageLine &line, int x) { return line.box.x0 - kHalfGutter < x && x < line.box.x1 + kHalfGutter; }

// A stretch [first, end) of the lines in order of their tops; column edges
// (left edges of the second and later columns) when it stands in columns.
struct Stretch {
    int first = 0;
    int end = 0;
    QList<int> edges;
};

class ColumnFinder {
public:
    ColumnFinder(const QList<PageLine> &lines, const QList<int> &order) : m_lines(lines), m_order(order) {}

    // Appends the stretches of [first, end) from top to bottom.
    void split(int first, int end, QList<Stretch> &out)
    {
        if (first >= end)
            return;
        int runFirst = 0;
        int runEnd = 0;
        QList<int> edges;
        if (m_columnRuns < kMaximumColumnRuns && bestRun(first, end, runFirst, runEnd))
            edges = columnEdges(runFirst, runEnd);
        if (!edges.isEmpty() && !columnsFlow(runFirst, runEnd, edges))
            edges.clear();
        if (edges.isEmpty()) {
            out.append(Stretch{first, end, {}});
            return;
        }
        ++m_columnRuns;
        split(first, runFirst, out);
        out.append(Stretch{runFirst, runEnd, edges});
        split(runEnd, end, out);
    }

    const PageLine &line(int k) const { return m_lines.at(m_order.at(k)); }

private:
    QList<int> candidates(int first, int end) const
    {
        QList<int> xs;
        xs.reserve(end - first);
        // Rounded up to a few pixels: a dense page has many lines but few
        // distinct places for a gutter.
        for (int k = first; k < end; ++k) {
            const int x = line(k).box.x1 + kHalfGutter;
            xs.append(x + (kCandidateStep - x % kCandidateStep) % kCandidateStep);
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }

    // The longest run of consecutive lines clear of one candidate gutter,
    // with enough lines on each side of it.
    bool bestRun(int first, int end, int &runFirst, int &runEnd) const
    {
        int bestCount = 0;
        for (int x : candidates(first, end)) {
            int start = first;
            int left = 0;
            int right = 0;
            for (int k = first; k <= end; ++k) {
                if (k == end || crosses(line(k), x)) {
                    if (left >= kMinimumColumnLines && right >= kMinimumColumnLines && k - start > bestCount) {
                        bestCount = k - start;
                        runFirst = start;
                        runEnd = k;
                    }
                    start = k + 1;
                    left = right = 0;
                    continue;
                }
                if (line(k).box.x1 + kHalfGutter <= x)
                    ++left;
                else
                    ++right;
            }
        }
        return bestCount > 0;
    }

    int linesFrom(int first, int end, int x0, int x1) const
    {
        int count = 0;
        for (int k = first; k < end; ++k)
            count += line(k).box.x0 >= x0 && line(k).box.x0 < x1 ? 1 : 0;
        return count;
    }

    QList<int> columnEdges(int first, int end) const
    {
        QList<int> edges;
        for (int x : candidates(first, end)) {
            int edge = INT_MAX;
            bool clear = true;
            for (int k = first; k < end && clear; ++k) {
                clear = !crosses(line(k), x);
                if (line(k).box.x0 >= x)
                    edge = std::min(edge, line(k).box.x0);
            }
            if (clear && edge != INT_MAX)
                edges.append(edge);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        QList<int> kept;
        for (int edge : edges) {
            const int previous = kept.isEmpty() ? INT_MIN : kept.last();
            if (linesFrom(first, end, previous, edge) >= kMinimumColumnLines &&
                linesFrom(first, end, edge, INT_MAX) >= kMinimumColumnLines)
                kept.append(edge);
        }
        return kept;
    }

    // Whether every column reads as running text: most of its lines follow
    // the one above within a line's height (words spaced out over the page
    // in rows far apart are read across instead).
    bool columnsFlow(int first, int end, const QList<int> &edges) const
    {
        for (int c = 0; c <= edges.size(); ++c) {
            const int x0 = c == 0 ? INT_MIN : edges.at(c - 1);
            const int x1 = c == edges.size() ? INT_MAX : edges.at(c);
            const PageLine *previous = nullptr;
            int pairs = 0;
            int close = 0;
            for (int k = first; k < end; ++k) {
                const PageLine &current = line(k);
                if (current.box.x0 < x0 || current.box.x0 >= x1)
                    continue;
                if (previous) {
                    const int height = std::max(previous->box.y1 - previous->box.y0, current.box.y1 - current.box.y0);
                    ++pairs;
                    close += current.box.y0 - previous->box.y1 <= height ? 1 : 0;
                }
                previous = &current;
            }
            if (2 * close < pairs)
                return false;
        }
        return true;
    }

    const QList<PageLine> &m_lines;
    const QList<int> &m_order;
    int m_columnRuns = 0;
};

int lowestBottom(const ColumnFinder &finder, const Stretch &stretch)
{
    int bottom = INT_MIN;
    for (int k = stretch.first; k < stretch.end; ++k)
        bottom = std::max(bottom, finder.line(k).box.y1);
    return bottom;
}

// Column stretches sharing a row with the stretch above or below are read
// across the band, merged with their neighbours.
QList<Stretch> keepApartRows(const ColumnFinder &finder, QList<Stretch> stretches)
{
    for (int i = 0; i + 1 < stretches.size(); ++i) {
        Stretch &upper = stretches[i];
        Stretch &lower = stretches[i + 1];
        if ((!upper.edges.isEmpty() || !lower.edges.isEmpty()) &&
            lowestBottom(finder, upper) > finder.line(lower.first).box.y0) {
            upper.edges.clear();
            lower.edges.clear();
        }
    }
    QList<Stretch> merged;
    for (const Stretch &stretch : stretches) {
        if (!merged.isEmpty() && merged.last().edges.isEmpty() && stretch.edges.isEmpty())
            merged.last().end = stretch.end;
        else
            merged.append(stretch);
    }
    return merged;
}

} // namespace

QList<TextStrip> splitTextColumns(QList<PageLine> &&lines, const PixelBox &band)
{
    QList<int> order(lines.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const PixelBox &p = lines.at(a).box;
        const PixelBox &q = lines.at(b).box;
        return p.y0 != q.y0 ? p.y0 < q.y0 : p.x0 < q.x0;
    });
    ColumnFinder finder(lines, order);
    QList<Stretch> stretches;
    finder.split(0, int(order.size()), stretches);
    stretches = keepApartRows(finder, std::move(stretches));

    QList<TextStrip> strips;
    if (stretches.size() <= 1 && (stretches.isEmpty() || stretches.first().edges.isEmpty())) {
        strips.append(TextStrip{{TextColumn{band, std::move(lines)}}});
        return strips;
    }
    for (int s = 0; s < stretches.size(); ++s) {
        const Stretch &stretch = stretches.at(s);
        const int top = s == 0 ? band.y0 : finder.line(stretch.first).box.y0;
        const int bottom = s + 1 == stretches.size() ? band.y1 : finder.line(stretches.at(s + 1).first).box.y0;
        TextStrip strip;
        int left = band.x0;
        for (int c = 0; c <= stretch.edges.size(); ++c) {
            const int right = c < stretch.edges.size() ? stretch.edges.at(c) : band.x1;
            TextColumn column;
            column.box = PixelBox{left, top, right, bottom};
            for (int k = stretch.first; k < stretch.end; ++k) {
                const PageLine &line = finder.line(k);
                const bool inside = (c == 0 || line.box.x0 >= left) && (c == stretch.edges.size() || line.box.x0 < right);
                if (inside)
                    column.lines.append(line);
            }
            strip.columns.append(std::move(column));
            left = right;
        }
        strips.append(std::move(strip));
    }
    return strips;
}

} // namespace layout
