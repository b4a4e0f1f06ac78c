#pragma once

#include "ColumnDef.h"

#include <QList>
#include <QString>

// What a table of records and its grid are built from: the title, the designed columns and the
// object names of the grid and its rows. A harvest kind's comes from its description; the window
// designs a few tables of its own (the history's runs, a comparison of two runs).
struct TableDesign
{
    QString title; // export titles and sheet names
    QList<ColumnDef> columns;
    QString gridName;
    QString viewName;

    // Numbers the columns' designed positions in the order given.
    static QList<ColumnDef> numbered(QList<ColumnDef> columns);
};
