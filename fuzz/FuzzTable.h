#pragma once

#include "ResultTable.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A table filled from fuzz input: UTF-8 cells separated by zero bytes, row after
// row. A cell that a number column cannot take stays empty.
inline std::unique_ptr<ResultTable> fuzzTable(TableKind kind, const uint8_t *data, size_t size)
{
    auto table = std::make_unique<ResultTable>(kind);
    const QList<QByteArray> cells =
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    const int columns = table->columnCount();
    for (qsizetype at = 0; at < cells.size(); at += columns) {
        const int record = table->appendRecord();
        for (int column = 0; column < columns && at + column < cells.size(); ++column) {
            // A text a number column cannot take leaves its cell empty.
            table->setCellText(record, column, QString::fromUtf8(cells[at + column]));
        }
    }
    return table;
}

// The same table kind with harmless cells, links where the columns take links: what
// the template itself produces.
inline std::unique_ptr<ResultTable> harmlessTable(TableKind kind)
{
    auto table = std::make_unique<ResultTable>(kind);
    for (int n = 0; n < 2; ++n) {
        QStringList cells;
        for (const ColumnDef &def : table->columns())
            cells.append(def.isNumber() ? QStringLiteral("1")
                         : def.isLink   ? QStringLiteral("https://a.example/b")
                                        : QStringLiteral("a"));
        table->appendRow(cells);
    }
    return table;
}

inline TableKind fuzzTableKind(uint8_t selector)
{
    static const TableKind kinds[] = {TableKind::PopularPins, TableKind::PopularBoards, TableKind::TopPinners,
                                      TableKind::KeywordSearch};
    return kinds[selector & 3];
}
