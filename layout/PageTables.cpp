/*
 * Translates a recorded page into plain vector commands, has the ruled-cell detector work on them,
 * and copies its verdicts back to the nodes. Commands and nodes are matched by index alone, so
 * each node yields exactly one command, even one of no interest to the detector. The display list
 * must keep its order and length until the verdicts are written back.
 */
#include "PageTables.h"

#include "ConvProgress.h"
#include "RuledTables.h"

#include <mupdf/fitz.h>

namespace layout {

namespace {

CommandKind commandKind(const pagelist::DisplayNode &node)
{
    if (node.nested) // part of a mask or a tile cell, not a mark of its own
        return CommandKind::Other;
    switch (node.kind) {
    case pagelist::NodeKind::FillPath: return CommandKind::FillPath;
    case pagelist::NodeKind::StrokePath: return CommandKind::StrokePath;
    case pagelist::NodeKind::FillText: return CommandKind::FillText;
    case pagelist::NodeKind::StrokeText: return CommandKind::StrokeText;
    default: return CommandKind::Other;
    }
}

// The node's flat item encoding (kind, then its coordinates) as path items.
std::vector<PathItem> pathItems(const std::vector<float> &items)
{
    std::vector<PathItem> path;
    // Each item takes one float for its kind plus its coordinates: a line fills 3 floats and a
    // curve 7, so a curve after a line starts at index 3 and the next item at 10.
    for (size_t i = 0; i < items.size();) {
        PathItem item;
        item.kind = PathItemKind(int(items[i]));
        const size_t coordinates = item.kind == PathItemKind::Curve ? 6 : item.kind == PathItemKind::Close ? 0 : 2;
        // Checked before any coordinate is read, so a curve with only five values left is dropped
        // whole and the items before it are kept.
        if (i + 1 + coordinates > items.size())
            break; // a truncated encoding ends the path
        for (size_t k = 0; k < coordinates; ++k)
            item.c[k] = items[i + 1 + k];
        path.push_back(item);
        i += 1 + coordinates;
    }
    return path;
}

// Device RGB of the node's colour; black when the conversion fails.
Rgba deviceRgb(fz_context *ctx, const pagelist::DisplayNode &node)
{
    float rgb[3] = {0, 0, 0};
    // A node without a colour space stays black too; its alpha is kept in either case.
    if (node.colorspace) {
        fz_try(ctx)
            fz_convert_color(ctx, node.colorspace, node.color, fz_device_rgb(ctx), rgb, nullptr, node.colorParams);
        fz_catch(ctx)
            rgb[0] = rgb[1] = rgb[2] = 0;
    }
    return Rgba{rgb[0], rgb[1], rgb[2], node.alpha};
}

VectorCommand toCommand(fz_context *ctx, const pagelist::DisplayNode &node)
{
    VectorCommand command;
    command.kind = commandKind(node);
    command.box = Box{node.box.x0, node.box.y0, node.box.x1, node.box.y1};
    command.disposition = node.disposition;
    command.areaMark = node.areaMark;
    // Text and other commands carry just their box and marks; path, transform, width and colour
    // keep their defaults.
    if (command.kind == CommandKind::FillPath || command.kind == CommandKind::StrokePath) {
        command.path = pathItems(node.items);
        const fz_matrix &m = node.transform;
        command.transform = Transform{m.a, m.b, m.c, m.d, m.e, m.f};
        // Fills may have no stroke state, hence the null check.
        command.lineWidth = node.stroke ? node.stroke->linewidth : 0.0f;
        command.colour = deviceRgb(ctx, node);
    }
    return command;
}

// Gives the detector a plain function to poll, so a stop can reach it while it runs.
bool stopRequested()
{
    return conv::stopIsRequested();
}

} // namespace

void detectPageTables(fz_context *ctx, pagelist::DisplayList &list, QList<TableCell> &cellsOut, float resolution,
                      int verticalOffset, bool &hasTextOut)
{
    std::vector<pagelist::DisplayNode> &nodes = list.nodes();
    std::vector<VectorCommand> commands;
    commands.reserve(nodes.size());
    for (const pagelist::DisplayNode &node : nodes)
        commands.push_back(toCommand(ctx, node));

    detectRuledCells(commands, cellsOut, resolution, verticalOffset, hasTextOut, &stopRequested);

    for (size_t i = 0; i < nodes.size(); ++i) {
        // Nested nodes were mapped to Other as well, so masks and tile cells keep the marks they
        // came with.
        if (commands[i].kind == CommandKind::Other)
            continue;
        nodes[i].disposition = commands[i].disposition;
        nodes[i].areaMark = commands[i].areaMark;
    }
}

void installTableDetection()
{
    setTableDetector(&detectPageTables);
}

} // namespace layout
