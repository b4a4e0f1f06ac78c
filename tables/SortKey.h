#pragma once

// One sort column with its direction.
struct SortKey
{
    int column = 0; // designed position
    bool descending = false;

    bool operator==(const SortKey &) const = default;
};
