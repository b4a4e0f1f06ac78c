#pragma once

#include "CellColumn.h"
#include "LargeMemory.h"

#include <vector>

// Sorting of record indices by columns, through dense ranks of the cells: equal cells share a
// rank, empty cells rank 0 and so come first.
class RowOrdering
{
public:
    // Ranks of the candidates' cells, indexed by record (other records are left at 0).
    static LargeVector<int> ranks(const CellColumn &column, const LargeVector<int> &candidates,
                                  int recordCount);

    struct Key
    {
        const LargeVector<int> *ranks = nullptr;
        bool descending = false;
    };
    // Sorts the candidates (ascending record indices) by the keys; ties keep their order.
    static void sort(LargeVector<int> &candidates, const std::vector<Key> &keys);

    // A plain header click: the order sort() gives by the column's ranks alone, without them.
    static void sortByColumn(LargeVector<int> &candidates, const CellColumn &column, bool descending);

private:
    static bool holdsOnlyWholeNumbers(const CellColumn &column, const LargeVector<int> &candidates);
    static void sortByWholeNumbers(LargeVector<int> &candidates, const CellColumn &column, bool descending);
};
