#!/usr/bin/python3
"""Prints a workbook as openpyxl reads it, as JSON: per sheet its name, the
non-empty cells (row and column from 1, value, border styles left, top,
right, bottom, horizontal alignment, font name), the merged ranges and the
custom row heights in points. Exit 3 when openpyxl is missing."""
import json
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(3)

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    cells = []
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None or isinstance(cell, openpyxl.cell.cell.MergedCell):
                continue
            b = cell.border
            cells.append({"row": cell.row, "column": cell.column, "value": str(cell.value),
                          "borders": [b.left.style, b.top.style, b.right.style, b.bottom.style],
                          "horizontal": cell.alignment.horizontal, "font": cell.font.name})
    heights = {str(r): d.height for r, d in sheet.row_dimensions.items() if d.height is not None}
    borders = sum(1 for row in sheet.iter_rows() for c in row
                  if any(s is not None for s in (c.border.left.style, c.border.top.style,
                                                 c.border.right.style, c.border.bottom.style)))
    sheets.append({"name": sheet.title, "cells": cells, "merges": [str(m) for m in sheet.merged_cells.ranges],
                   "heights": heights, "borderedCells": borders, "maxRow": sheet.max_row})
json.dump({"sheets": sheets}, sys.stdout)
