/*
 * Maps each table kind to the fixed names of its grid, view and layout file, and a grid name back
 * to its kind. A saved layout is tied to its table by the file name alone here, so changing one
 * leaves existing files unread.
 */
#include "GridNames.h"

using namespace Qt::StringLiterals;

QString GridNames::gridName(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"DataGrid"_s;
    case TableKind::PopularBoards:
        return u"BoardsGrid"_s;
    case TableKind::TopPinners:
        return u"TopGrid"_s;
    case TableKind::KeywordSearch:
        return u"SearchGrid"_s;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

QString GridNames::viewName(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"TableView"_s;
    case TableKind::PopularBoards:
        return u"BoardsTableView"_s;
    case TableKind::TopPinners:
        return u"TopTableView"_s;
    case TableKind::KeywordSearch:
        return u"SearchTableView"_s;
    }
    return {};
}

QString GridNames::layoutFileName(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"datagriddata.ini"_s;
    case TableKind::PopularBoards:
        return u"boardsgriddata.ini"_s;
    case TableKind::TopPinners:
        return u"topgriddata.ini"_s;
    case TableKind::KeywordSearch:
        return u"Searchgriddata.ini"_s;
    }
    return {};
}

// Searches by calling gridName for the entries of allTableKinds, so both directions share one list
// of names. The comparison is case sensitive, and an unknown name gives no kind.
std::optional<TableKind> GridNames::kindOfGridName(const QString &gridName)
{
    for (TableKind kind : allTableKinds) {
        if (GridNames::gridName(kind) == gridName)
            return kind;
    }
    return std::nullopt;
}
