#pragma once

#include "HarvestRow.h"

#include <QStringList>

class ResultTable;

// The one way a harvested row reaches a table, for the window and the command line
// alike: each field goes to the column the schema names for it.
class HarvestRowSink
{
public:
    explicit HarvestRowSink(ResultTable &table) : m_table(table) {}

    // Appends one record and sets its cells inside one update. Throws
    // CellConversionError when a count does not fit its column, and
    // std::invalid_argument for a row of another kind than the table's.
    void append(const HarvestRow &row);

    // The row's texts by designed position.
    static QStringList cellTexts(const HarvestRow &row);

private:
    ResultTable &m_table;
};
