#pragma once

#include "ColumnDef.h"
#include "TableKind.h"

#include <QList>

// The fixed column sets of the four result tables.
class TableSchema
{
public:
    static const QList<ColumnDef> &columns(TableKind kind);
};
