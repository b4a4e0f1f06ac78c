/*
 * Supplies the fixed settings that shape a harvest tab, with one factory function for each kind of
 * table. A call builds a new value and touches no shared state, so the functions can run in
 * whatever order and as often as needed. The sort words come from HarvestChoices, and the widget
 * names are literals that differ from tab to tab.
 */
#include "HarvestTabDesign.h"

#include "HarvestChoices.h"

using namespace Qt::StringLiterals;

HarvestTabDesign HarvestTabDesign::popularPins()
{
    // Designated initializers have to follow the order of the struct's members. A name left out
    // here would silently become an empty string and so take the control off the tab.
    return {.kind = TableKind::PopularPins,
            .caption = u" Popular Pins "_s,
            .iconPath = u":/icons/tab-pins.svg"_s,
            .keywordEditName = {},
            .categoryListName = u"PopularPinsCatsCB"_s,
            .sortByListName = u"PopularPinsSortByCB"_s,
            .sortWords = HarvestChoices::pinSortItems(),
            .periodListName = u"PopularPinsPeriodCB"_s,
            .totalListName = u"PopularPinsTotalCB"_s,
            .goButtonName = u"PopularPinsGoBtn"_s,
            .previewButtonName = u"PopularPinsPreviewBtn"_s,
            .resetButtonName = u"PopularPinsResetBtn"_s,
            .clearButtonName = u"PopularPinsClearBtn"_s,
            .saveButtonName = u"PopularPinsSaveBtn"_s,
            .loadButtonName = u"PopularPinsLoadBtn"_s};
}

HarvestTabDesign HarvestTabDesign::popularBoards()
{
    // The preview and reset buttons carry the longer prefix PopularBoards, the other widgets only
    // Boards, so a name cannot be put together from one prefix.
    return {.kind = TableKind::PopularBoards,
            .caption = u"Popular Boards"_s,
            .iconPath = u":/icons/tab-boards.svg"_s,
            .keywordEditName = {},
            .categoryListName = u"BoardsCatsCB"_s,
            .sortByListName = u"BoardsSortByCB"_s,
            .sortWords = HarvestChoices::boardSortItems(),
            .periodListName = {},
            .totalListName = u"BoardsTotalCB"_s,
            .goButtonName = u"BoardsGoBtn"_s,
            .previewButtonName = u"PopularBoardsPreviewBtn"_s,
            .resetButtonName = u"PopularBoardsResetBtn"_s,
            .clearButtonName = u"BoardsClearBtn"_s,
            .saveButtonName = u"BoardsSaveBtn"_s,
            .loadButtonName = u"BoardsLoadBtn"_s};
}

HarvestTabDesign HarvestTabDesign::topPinners()
{
    // With keyword, category and period all empty, the sort order and the total are the only query
    // controls left.
    return {.kind = TableKind::TopPinners,
            .caption = u"Top Pinners"_s,
            .iconPath = u":/icons/tab-pinners.svg"_s,
            .keywordEditName = {},
            .categoryListName = {},
            .sortByListName = u"TopSortByCB"_s,
            .sortWords = HarvestChoices::pinnerSortItems(),
            .periodListName = {},
            .totalListName = u"TopTotalCB"_s,
            .goButtonName = u"TopGoBtn"_s,
            .previewButtonName = u"TopPinnersPreviewBtn"_s,
            .resetButtonName = u"TopResetBtn"_s,
            .clearButtonName = u"TopClearBtn"_s,
            .saveButtonName = u"TopSaveBtn"_s,
            .loadButtonName = u"TopLoadBtn"_s};
}

HarvestTabDesign HarvestTabDesign::keywordSearch()
{
    // The one design with a keyword edit. It shares pinSortItems with popularPins, so a change to
    // those words reaches both tabs.
    return {.kind = TableKind::KeywordSearch,
            .caption = u"Keyword Search"_s,
            .iconPath = u":/icons/tab-search.svg"_s,
            .keywordEditName = u"SearchEdit"_s,
            .categoryListName = {},
            .sortByListName = u"SearchSortByCB"_s,
            .sortWords = HarvestChoices::pinSortItems(),
            .periodListName = u"SearchPeriodCB"_s,
            .totalListName = u"SearchTotalCB"_s,
            .goButtonName = u"SearchGoBtn"_s,
            .previewButtonName = u"SearchPreviewBtn"_s,
            .resetButtonName = u"SearchResetBtn"_s,
            .clearButtonName = u"SearchClearBtn"_s,
            .saveButtonName = u"SearchSaveBtn"_s,
            .loadButtonName = u"SearchLoadBtn"_s};
}
