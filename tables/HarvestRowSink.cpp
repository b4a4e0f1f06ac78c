/*
 * Turns a harvested row, a variant of three row types, into a list of texts ordered by the table's
 * designed columns and appends it to the table. An overload per row type does the mapping, and a
 * check of row type against table kind comes first, since the texts alone no longer show which
 * columns they were meant for.
 */
#include "HarvestRowSink.h"

#include "ResultTable.h"
#include "TableSchema.h"

#include <stdexcept>

namespace {

// The list is sized from the schema before it is filled, because assigning by index needs existing
// elements; a column not assigned here stays empty. Keyword search rows also come through here and
// get the column layout of popular pins.
QStringList texts(const PinRow &row)
{
    QStringList cells(TableSchema::columns(TableKind::PopularPins).size());
    cells[PinColumn::Category] = row.category;
    cells[PinColumn::User] = row.user;
    cells[PinColumn::Description] = row.description;
    cells[PinColumn::Comments] = row.comments;
    cells[PinColumn::Likes] = row.likes;
    cells[PinColumn::Repins] = row.repins;
    cells[PinColumn::Source] = row.source;
    cells[PinColumn::Pinterest] = row.pinterest;
    cells[PinColumn::Image] = row.image;
    return cells;
}

QStringList texts(const BoardRow &row)
{
    QStringList cells(TableSchema::columns(TableKind::PopularBoards).size());
    cells[BoardColumn::Category] = row.category;
    cells[BoardColumn::User] = row.user;
    cells[BoardColumn::Board] = row.board;
    cells[BoardColumn::Description] = row.description;
    cells[BoardColumn::Followers] = row.followers;
    cells[BoardColumn::Pins] = row.pins;
    cells[BoardColumn::Pinterest] = row.pinterest;
    cells[BoardColumn::Image] = row.image;
    return cells;
}

QStringList texts(const PinnerRow &row)
{
    QStringList cells(TableSchema::columns(TableKind::TopPinners).size());
    cells[PinnerColumn::User] = row.user;
    cells[PinnerColumn::Location] = row.location;
    cells[PinnerColumn::Biography] = row.biography;
    cells[PinnerColumn::Followers] = row.followers;
    cells[PinnerColumn::Following] = row.following;
    cells[PinnerColumn::Boards] = row.boards;
    cells[PinnerColumn::Likes] = row.likes;
    cells[PinnerColumn::Pins] = row.pins;
    cells[PinnerColumn::Pinterest] = row.pinterest;
    cells[PinnerColumn::Image] = row.image;
    return cells;
}

// Two table kinds share the pin row, so the kind cannot be derived from the row, only checked
// against it.
bool fits(const HarvestRow &row, TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
    case TableKind::KeywordSearch:
        return std::holds_alternative<PinRow>(row);
    case TableKind::PopularBoards:
        return std::holds_alternative<BoardRow>(row);
    case TableKind::TopPinners:
        return std::holds_alternative<PinnerRow>(row);
    }
    return false;
}

} // namespace

void HarvestRowSink::append(const HarvestRow &row)
{
    // Checked before the table is touched, so a mismatch adds no record. A table without a harvest
    // kind throws std::bad_optional_access from kind().
    if (!fits(row, m_table.kind()))
        throw std::invalid_argument("a harvested row of another kind than the table's");
    m_table.appendRow(cellTexts(row));
}

QStringList HarvestRowSink::cellTexts(const HarvestRow &row)
{
    // The overload is chosen at compile time for each alternative, so a new row type without its
    // own mapping does not compile.
    return std::visit([](const auto &fields) { return texts(fields); }, row);
}
