#pragma once
// Merged ranges that never overlap, for the builders that turn a layout grid
// into a table (documents) or a sheet (workbooks).
//
// Ranges are taken in the grid's row-then-column order; a range reaching
// into cells an earlier range already covers ends before them. Say the cell
// at row 0, column 2 spans rows 0..3 (a shaded column) and the cell at row
// 2, column 0 spans columns 0..2 (a line of text running right across it):
// the second range becomes columns 0..1. A range whose first cell is covered
// already comes back as that one cell (OwnerOf tells whose range covers
// it). A cell of its own covers nothing, so a later range over it is kept
// whole and written in its place. Overlapping ranges would give a document
// row more cells than its table has columns, and a sheet merged ranges that
// spreadsheet readers reject as damaged.
//
// The range of an empty grid cell also ends before the first cell of any
// grid cell with text (MarkTextStart), as a covered cell is not shown: an
// empty strip at row 4 over columns 0..2 would hide the entry "45" starting
// at row 4, column 2, and becomes columns 0..1. A text keeps its range (its
// words need the room).

#include <algorithm>
#include <cstddef>
#include <vector>

namespace gridcell {

struct CellRange
{
    int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
};

class MergeCoverage
{
public:
    MergeCoverage(int rows, int columns)
        : m_rows(rows), m_columns(columns), m_owner(std::size_t(rows) * std::size_t(columns), -1),
          m_textStart(m_owner.size(), 0)
    {
    }

    // The cell is the first cell of a grid cell with text.
    void MarkTextStart(int row, int column)
    {
        if (Inside(row, column))
            m_textStart[Index(row, column)] = 1;
    }

    // The part of the wanted range (within the grid) that covers no cell
    // taken before (and, for an empty cell, no text's first cell): its
    // columns end before the first such cell of its first row, its rows
    // before the first row with such a cell among those columns. A result of
    // more than one cell is taken.
    CellRange Take(CellRange wanted, bool empty = false)
    {
        if (!Inside(wanted.firstRow, wanted.firstColumn))
            return wanted;
        wanted.lastRow = std::min(wanted.lastRow, m_rows - 1);
        wanted.lastColumn = std::min(wanted.lastColumn, m_columns - 1);
        if (IsTaken(wanted.firstRow, wanted.firstColumn))
            return CellRange{wanted.firstRow, wanted.firstRow, wanted.firstColumn, wanted.firstColumn};
        int lastColumn = wanted.firstColumn;
        while (lastColumn < wanted.lastColumn && IsFree(wanted.firstRow, lastColumn + 1, empty))
            ++lastColumn;
        int lastRow = wanted.firstRow;
        while (lastRow < wanted.lastRow && RowIsFree(lastRow + 1, wanted.firstColumn, lastColumn, empty))
            ++lastRow;
        if (lastRow > wanted.firstRow || lastColumn > wanted.firstColumn) {
            const int owner = int(Index(wanted.firstRow, wanted.firstColumn));
            for (int r = wanted.firstRow; r <= lastRow; ++r)
                for (int c = wanted.firstColumn; c <= lastColumn; ++c)
                    m_owner[Index(r, c)] = owner;
        }
        return CellRange{wanted.firstRow, lastRow, wanted.firstColumn, lastColumn};
    }

    bool IsTaken(int row, int column) const { return Inside(row, column) && m_owner[Index(row, column)] >= 0; }
    // The row * columns + column of the first cell of the range covering
    // the cell; -1 when none does.
    int OwnerOf(int row, int column) const { return Inside(row, column) ? m_owner[Index(row, column)] : -1; }

private:
    bool Inside(int row, int column) const { return row >= 0 && column >= 0 && row < m_rows && column < m_columns; }
    std::size_t Index(int row, int column) const
    {
        return std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    }
    bool IsFree(int row, int column, bool empty) const
    {
        return !IsTaken(row, column) && !(empty && m_textStart[Index(row, column)]);
    }
    bool RowIsFree(int row, int firstColumn, int lastColumn, bool empty) const
    {
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (!IsFree(row, c, empty))
                return false;
        return true;
    }

    int m_rows;
    int m_columns;
    std::vector<int> m_owner;
    std::vector<char> m_textStart;
};

} // namespace gridcell
