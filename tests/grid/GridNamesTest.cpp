/*
 * Checks that each listed table kind yields its grid name, view name and layout file name, and
 * that the grid name alone leads back to the same kind.
 */
#include "GridNames.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ExpectedNames
{
    TableKind kind;
    const char16_t *grid;
    const char16_t *view;
    const char16_t *layoutFile;
};

TEST(GridNamesTest, NamesAndLayoutFile)
{
    // The comparison is case-sensitive, so the capital S of the last layout file is part of the
    // expectation.
    const ExpectedNames cases[] = {
        {TableKind::PopularPins, u"DataGrid", u"TableView", u"datagriddata.ini"},
        {TableKind::PopularBoards, u"BoardsGrid", u"BoardsTableView", u"boardsgriddata.ini"},
        {TableKind::TopPinners, u"TopGrid", u"TopTableView", u"topgriddata.ini"},
        {TableKind::KeywordSearch, u"SearchGrid", u"SearchTableView", u"Searchgriddata.ini"},
    };
    for (const ExpectedNames &expected : cases) {
        SCOPED_TRACE(QString::fromUtf16(expected.grid).toStdString());
        EXPECT_EQ(GridNames::gridName(expected.kind), QString::fromUtf16(expected.grid));
        EXPECT_EQ(GridNames::viewName(expected.kind), QString::fromUtf16(expected.view));
        EXPECT_EQ(GridNames::layoutFileName(expected.kind), QString::fromUtf16(expected.layoutFile));
        EXPECT_EQ(GridNames::kindOfGridName(QString::fromUtf16(expected.grid)), expected.kind);
    }
    // An unknown name gives an empty optional, not a default kind.
    EXPECT_FALSE(GridNames::kindOfGridName(u"OtherGrid"_s).has_value());
}

} // namespace
