#pragma once

#include "ColumnDef.h"
#include "TableKind.h"

#include <QList>

// Designed positions by name: a harvested row's fields reach their cells through these.
namespace PinColumn {
enum Position : int
{
    Category,
    User,
    Description,
    Comments,
    Likes,
    Repins,
    Source,
    Pinterest,
    Image
};
}
namespace BoardColumn {
enum Position : int
{
    Category,
    User,
    Board,
    Description,
    Followers,
    Pins,
    Pinterest,
    Image
};
}
namespace PinnerColumn {
enum Position : int
{
    User,
    Location,
    Biography,
    Followers,
    Following,
    Boards,
    Likes,
    Pins,
    Pinterest,
    Image
};
}

// The fixed column sets of the four result tables.
class TableSchema
{
public:
    static const QList<ColumnDef> &columns(TableKind kind);
};
