/*
 * Renumbers a column list by index, overwriting any positions already set.
 */
#include "TableDesign.h"

QList<ColumnDef> TableDesign::numbered(QList<ColumnDef> columns)
{
    for (int i = 0; i < columns.size(); ++i)
        columns[i].position = i;
    return columns;
}
