#pragma once

#include <QString>

// What a group row shows.
struct GroupRowInfo
{
    int column = -1; // designed position of the grouped column
    int level = 0;   // 0 for the outermost grouping
    QString value;   // the group's value as text
    int recordCount = 0;
    bool expanded = false;
};
