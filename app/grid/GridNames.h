#pragma once

#include "TableKind.h"

#include <QString>

#include <optional>

// The names the window gives the grid of each result table, and the grid's layout file.
class GridNames
{
public:
    // "DataGrid", "BoardsGrid", "TopGrid", "SearchGrid" (the values of whichGrid).
    static QString gridName(TableKind kind);
    // "TableView", "BoardsTableView", "TopTableView", "SearchTableView".
    static QString viewName(TableKind kind);
    // "datagriddata.ini", "boardsgriddata.ini", "topgriddata.ini", "Searchgriddata.ini".
    static QString layoutFileName(TableKind kind);
    static std::optional<TableKind> kindOfGridName(const QString &gridName);
};
