#pragma once
// Runs one page of a document through a small MuPDF device that records
// every path and text command as a layout::VectorCommand, in drawing order,
// with the page recorded untransformed (points, y downwards). Gives table
// detection real input in tests and in the bench without the engine's
// display list.

#include "VectorPath.h"

#include <vector>

struct fz_context;
struct fz_document;

// False when the page cannot be loaded or run (the library's message goes to
// its error channel); pageIndex counts from 0. pageWidth and pageHeight get
// the page's bounds in points.
bool collectPageCommands(fz_context *ctx, fz_document *doc, int pageIndex, std::vector<layout::VectorCommand> &out,
                         float *pageWidth = nullptr, float *pageHeight = nullptr);
