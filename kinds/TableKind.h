#pragma once

// The four kinds of result: one harvest command, one result table and one tab each.
// What sets them apart is data in KindDescription, not code that branches on this.
enum class TableKind
{
    PopularPins,
    PopularBoards,
    TopPinners,
    KeywordSearch
};

inline constexpr TableKind allTableKinds[] = {TableKind::PopularPins, TableKind::PopularBoards,
                                              TableKind::TopPinners, TableKind::KeywordSearch};
