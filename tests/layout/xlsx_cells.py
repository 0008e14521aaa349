#!/usr/bin/python3
"""Prints a workbook as openpyxl reads it, as JSON: per sheet its name, the
non-empty cells (row and column from 1, value, border styles left, top,
right, bottom, horizontal alignment, font name, last row of its merged range),
the merged ranges, the custom row heights in points, the busy rows (holding a
value, a border or part of a merged range with a value: the rows a table
reader keeps together) and the rows above manual page breaks. Exit 3 when
openpyxl is missing."""
import json
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(3)

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    merged_last_row = {(m.min_row, m.min_col): m.max_row for m in sheet.merged_cells.ranges}
    busy = set()
    for m in sheet.merged_cells.ranges:
        if sheet.cell(m.min_row, m.min_col).value is not None:
            busy.update(range(m.min_row, m.max_row + 1))
    cells = []
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None or isinstance(cell, openpyxl.cell.cell.MergedCell):
                continue
            b = cell.border
            busy.add(cell.row)
            cells.append({"row": cell.row, "column": cell.column, "value": str(cell.value),
                          "lastRow": merged_last_row.get((cell.row, cell.column), cell.row),
                          "borders": [b.left.style, b.top.style, b.right.style, b.bottom.style],
                          "horizontal": cell.alignment.horizontal, "font": cell.font.name})
    heights = {str(r): d.height for r, d in sheet.row_dimensions.items() if d.height is not None}
    bordered = [c for row in sheet.iter_rows() for c in row
                if any(s is not None for s in (c.border.left.style, c.border.top.style,
                                               c.border.right.style, c.border.bottom.style))]
    busy.update(c.row for c in bordered)
    sheets.append({"name": sheet.title, "cells": cells, "merges": [str(m) for m in sheet.merged_cells.ranges],
                   "heights": heights, "borderedCells": len(bordered), "maxRow": sheet.max_row,
                   "busyRows": sorted(busy), "rowBreaks": sorted(b.id for b in sheet.row_breaks.brk)})
json.dump({"sheets": sheets}, sys.stdout)
