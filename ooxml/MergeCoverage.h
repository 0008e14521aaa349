#pragma once
// Merged ranges that never overlap, for the builders that turn a layout grid
// into a table (documents) or a sheet (workbooks).
//
// Ranges are taken in the grid's row-then-column order; a range reaching
// into cells an earlier range already covers ends before them. Say the cell
// at row 0, column 2 spans rows 0..3 (a shaded column) and the cell at row
// 2, column 0 spans columns 0..2 (a line of text running right across it):
// the second range becomes columns 0..1. A range whose first cell is covered
// already comes back as that one cell. A cell of its own covers nothing, so
// a later range over it is kept whole and written in its place. Overlapping
// ranges would give a document row more cells than its table has columns,
// and a sheet merged ranges that spreadsheet readers reject as damaged.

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
        : m_rows(rows), m_columns(columns), m_covered(std::size_t(rows) * std::size_t(columns), 0)
    {
    }

    // The part of the wanted range (within the grid) that covers no cell
    // taken before: its columns end before the first taken cell of its first
    // row, its rows before the first row with a taken cell among those
    // columns. A result of more than one cell is taken.
    CellRange Take(CellRange wanted)
    {
        if (wanted.firstRow < 0 || wanted.firstColumn < 0 || wanted.firstRow >= m_rows || wanted.firstColumn >= m_columns)
            return wanted;
        wanted.lastRow = std::min(wanted.lastRow, m_rows - 1);
        wanted.lastColumn = std::min(wanted.lastColumn, m_columns - 1);
        if (IsTaken(wanted.firstRow, wanted.firstColumn))
            return CellRange{wanted.firstRow, wanted.firstRow, wanted.firstColumn, wanted.firstColumn};
        int lastColumn = wanted.firstColumn;
        while (lastColumn < wanted.lastColumn && !IsTaken(wanted.firstRow, lastColumn + 1))
            ++lastColumn;
        int lastRow = wanted.firstRow;
        while (lastRow < wanted.lastRow && RowIsFree(lastRow + 1, wanted.firstColumn, lastColumn))
            ++lastRow;
        if (lastRow > wanted.firstRow || lastColumn > wanted.firstColumn) {
            for (int r = wanted.firstRow; r <= lastRow; ++r)
                for (int c = wanted.firstColumn; c <= lastColumn; ++c)
                    m_covered[Index(r, c)] = 1;
        }
        return CellRange{wanted.firstRow, lastRow, wanted.firstColumn, lastColumn};
    }

private:
    std::size_t Index(int row, int column) const { return std::size_t(row) * std::size_t(m_columns) + std::size_t(column); }
    bool IsTaken(int row, int column) const { return m_covered[Index(row, column)] != 0; }
    bool RowIsFree(int row, int firstColumn, int lastColumn) const
    {
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (IsTaken(row, c))
                return false;
        return true;
    }

    int m_rows;
    int m_columns;
    std::vector<char> m_covered;
};

} // namespace gridcell
