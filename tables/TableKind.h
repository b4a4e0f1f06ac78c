#pragma once

#include <QString>

// The four result tables, one per harvesting tab.
enum class TableKind
{
    PopularPins,
    PopularBoards,
    TopPinners,
    KeywordSearch
};

inline constexpr TableKind allTableKinds[] = {TableKind::PopularPins, TableKind::PopularBoards,
                                              TableKind::TopPinners, TableKind::KeywordSearch};
