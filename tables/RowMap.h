#pragma once

#include "LargeMemory.h"

#include <QString>

#include <vector>

// A group of the grouped view.
struct RowGroup
{
    int column = -1;
    int level = 0;
    QString value;
    QString path; // values of this group and its outer groups; keeps the expanded state
    int recordCount = 0;
    bool expanded = false;
};

// The rows a view shows: record indices (>= 0) and group rows (-1 - group index).
struct RowMap
{
    LargeVector<int> rows;
    std::vector<RowGroup> groups;

    void clear()
    {
        rows.clear();
        groups.clear();
    }
};
