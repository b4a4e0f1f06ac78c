#pragma once

#include "ColumnDef.h"
#include "TableKind.h"

#include <QList>
#include <QString>

#include <optional>

// The fixed column sets and names of the four result tables.
class TableSchema
{
public:
    static const QList<ColumnDef> &columns(TableKind kind);
    // "DataGrid", "BoardsGrid", "TopGrid", "SearchGrid" (the values of whichGrid).
    static QString gridName(TableKind kind);
    // "TableView", "BoardsTableView", "TopTableView", "SearchTableView".
    static QString viewName(TableKind kind);
    // "datagriddata.ini", "boardsgriddata.ini", "topgriddata.ini", "Searchgriddata.ini".
    static QString layoutFileName(TableKind kind);
    static std::optional<TableKind> kindOfGridName(const QString &gridName);
};
