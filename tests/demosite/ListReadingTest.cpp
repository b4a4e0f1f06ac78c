// The list pages, fetched over HTTP with the harvesters' URLs and walked with
// their entry loop, list the records the world ranks for those query keys.
#include "DemoSite.h"
#include "HarvestReading.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace HarvestReading;

namespace {

// The category as the harvesters put it into a URL: "&" as "%26", spaces kept.
QString categoryKey(int index)
{
    // Index 0 stands for no category and gives an empty value. Only the "&" is escaped here,
    // because a bare one would end the cat value in the query; the spaces are left for the fetch
    // to encode.
    return index == 0 ? QString() : QString(DemoWorld::categoryItems().at(index)).replace(u"&"_s, u"%26"_s);
}

// Works for pins, boards and pinners alike, as it needs nothing but their detailPath. The base
// goes in front because detailUrl puts it there too, so both lists can be compared as they are.
template <typename Record>
QStringList expectedUrls(const QString &base, const QList<const Record *> &ranked, int page)
{
    QStringList urls;
    for (const Record *record : DemoWorld::page(ranked, page))
        urls.append(base + record->detailPath);
    return urls;
}

// Goes the whole way of a harvest: fetch the list page, split it into entries, take the link of
// each. The page's order is kept, so comparing with expectedUrls checks the ranking as well as the
// members.
QStringList listedUrls(const QString &base, const QString &listUrl, bool boardsOrPinners)
{
    QStringList urls;
    for (const QString &entry : listEntries(HarvestReading::fetchText(listUrl), boardsOrPinners))
        urls.append(detailUrl(entry, base));
    return urls;
}

class ListReadingTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running against a site that didn't start.
    void SetUp() override { ASSERT_TRUE(site.start()); }

    DemoSite site;
    const DemoWorld &world = DemoWorld::instance();
};

// Ranking and period are each given twice, as the text for the URL and as the enum for the world.
// The two must mean the same, or the test compares two different lists.
struct PinListCase
{
    int category;
    const char16_t *by;
    PinOrder order;
    const char16_t *period;
    PinPeriod pinPeriod;
};

class PinListTest : public ListReadingTest, public ::testing::WithParamInterface<PinListCase>
{
};

TEST_P(PinListTest, PagesListTheRankedPins)
{
    const PinListCase c = GetParam();
    const QList<const DemoPin *> ranked = world.popularPins(c.category, c.order, c.pinPeriod);
    // With one page or less, page 2 would compare two empty lists and pass without checking
    // anything.
    ASSERT_GT(ranked.size(), DemoWorld::EntriesPerPage) << "the case should span two pages";
    for (int page = 1; page <= 2; ++page) {
        const QString url = site.baseUrl() + u"/popular_pins.aspx?p="_s + QString::number(page) + u"&by="_s +
                            QStringView(c.by) + u"&t="_s + QStringView(c.period) + u"&cat="_s +
                            categoryKey(c.category);
        EXPECT_EQ(listedUrls(site.baseUrl(), url, false), expectedUrls(site.baseUrl(), ranked, page)) << page;
    }
}

// Category 0 runs without a filter. The name of category 4 holds an ampersand and that of 21 an
// apostrophe, so names with special characters go through the URL too.
INSTANTIATE_TEST_SUITE_P(
    Keys, PinListTest,
    ::testing::Values(PinListCase{0, u"repins", PinOrder::Repins, u"0", PinPeriod::AllTime},
                      PinListCase{0, u"likes", PinOrder::Likes, u"7", PinPeriod::Last7Days},
                      PinListCase{4, u"comments", PinOrder::Comments, u"0", PinPeriod::AllTime},
                      PinListCase{1, u"date", PinOrder::Date, u"0", PinPeriod::AllTime},
                      PinListCase{2, u"repins", PinOrder::Repins, u"0", PinPeriod::AllTime},
                      PinListCase{21, u"likes", PinOrder::Likes, u"0", PinPeriod::AllTime},
                      PinListCase{0, u"repins", PinOrder::Repins, u"30", PinPeriod::Last30Days}));

TEST_F(ListReadingTest, RankedPinsAreSortedAndFiltered)
{
    const QList<const DemoPin *> ranked = world.popularPins(4, PinOrder::Likes, PinPeriod::Last30Days);
    ASSERT_FALSE(ranked.isEmpty());
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        EXPECT_EQ(ranked[i]->category, DemoWorld::categoryItems().at(4));
        // The bound itself is excluded: if today is 31 May, 1 May is out and 2 May is in, which
        // makes 30 days counting today.
        EXPECT_GT(ranked[i]->date, DemoWorld::today().addDays(-30));
        if (i > 0) {
            // Equal counts may stand next to each other, so this is not a strict comparison.
            EXPECT_GE(ranked[i - 1]->likes, ranked[i]->likes);
        }
    }
}

TEST_F(ListReadingTest, CategoryArrivesWithTrailingSpacesAndAmpersand)
{
    const QString url = site.baseUrl() + u"/popular_pins.aspx?p=1&by=repins&t=0&cat="_s + categoryKey(4);
    ASSERT_FALSE(listEntries(HarvestReading::fetchText(url), false).isEmpty());
    // Compares the request as the site received it. The "%26" from categoryKey must arrive
    // unchanged, not escaped again as "%2526", and the blanks at the end of the name must survive
    // as "%20". The fetch just above has to be the latest request, since last() is read.
    EXPECT_EQ(
        site.requestLog().last(),
        u"/popular_pins.aspx?p=1&by=repins&t=0&cat=Cars%20%26%20Motorcycles%20%20%20%20%20%20%20%20%20%20%20"_s);
}

TEST_F(ListReadingTest, PageAfterTheLastListsNothing)
{
    // Always reaches at least the last page: 20 pins give 20 / 16 + 1 = 2, and 32 pins give 3
    // although two pages hold them. One page further is therefore past the end in both cases.
    const int pages = int(world.popularPins(3, PinOrder::Repins, PinPeriod::Last7Days).size()) / 16 + 1;
    const QString url = site.baseUrl() + u"/popular_pins.aspx?p="_s + QString::number(pages + 1) +
                        u"&by=repins&t=7&cat="_s + categoryKey(3);
    const QString page = HarvestReading::fetchText(url);
    // The list marker must still be there, so that the empty result comes from a list without
    // entries and not from some other page.
    EXPECT_TRUE(page.contains(u"hp_c_board"_s));
    EXPECT_TRUE(listEntries(page, false).isEmpty());
}

TEST_F(ListReadingTest, DetailPagesOverHttpYieldTheListedPin)
{
    const QString url = site.baseUrl() + u"/popular_pins.aspx?p=1&by=repins&t=0&cat="_s + categoryKey(21);
    const QStringList urls = listedUrls(site.baseUrl(), url, false);
    const QList<const DemoPin *> ranked = world.popularPins(21, PinOrder::Repins, PinPeriod::AllTime);
    // Fatal, because the loop uses the positions in urls as indexes into ranked.
    ASSERT_EQ(urls.size(), DemoWorld::EntriesPerPage);
    for (int i = 0; i < urls.size(); ++i) {
        const PinValues v = readPin(HarvestReading::fetchText(urls[i]));
        // Compared with the plain name, since stored category names can end in blanks, as the URL
        // of category 4 shows.
        EXPECT_EQ(v.category, ranked[i]->category.isEmpty() ? QString() : u"Men's Fashion"_s);
        EXPECT_EQ(v.user, ranked[i]->user);
        EXPECT_EQ(v.repins, QString::number(ranked[i]->repins));
        EXPECT_EQ(v.imageLink, site.baseUrl() + ranked[i]->imagePath);
    }
}

// An entry without a single-quoted link leads to the base URL; the home page read
// as a detail page must give no row, so category and user come out empty.
TEST_F(ListReadingTest, HomePageReadAsADetailPageYieldsNoKeyValues)
{
    EXPECT_EQ(detailUrl(u"<a href=\"/pin/1/\">no quotes</a>"_s, site.baseUrl()), site.baseUrl());
    const QString home = HarvestReading::fetchText(site.baseUrl());
    // Makes sure the home page really came; an empty text would also yield empty values below.
    ASSERT_TRUE(home.contains(u"Orvalen"_s));
    const PinValues pin = readPin(home);
    // One empty key value is enough here and for the board; a pinner has only its user to go by.
    EXPECT_TRUE(pin.category.isEmpty() || pin.user.isEmpty());
    const BoardValues board = readBoard(home);
    EXPECT_TRUE(board.category.isEmpty() || board.user.isEmpty());
    EXPECT_TRUE(readPinner(home).user.isEmpty());
}

struct BoardListCase
{
    int category;
    const char16_t *by;
    BoardOrder order;
};

class BoardListTest : public ListReadingTest, public ::testing::WithParamInterface<BoardListCase>
{
};

TEST_P(BoardListTest, PagesListTheRankedBoards)
{
    const BoardListCase c = GetParam();
    const QList<const DemoBoard *> ranked = world.popularBoards(c.category, c.order);
    for (int page = 1; page <= 2; ++page) {
        const QString url = site.baseUrl() + u"/popular_boards.aspx?p="_s + QString::number(page) +
                            u"&by="_s + QStringView(c.by) + u"&cat="_s + categoryKey(c.category);
        // A category may have too few boards for two full pages, so the size is checked only
        // without a filter, where both pages must be full.
        const QStringList expected = expectedUrls(site.baseUrl(), ranked, page);
        EXPECT_EQ(listedUrls(site.baseUrl(), url, true), expected) << page;
        if (c.category == 0) {
            EXPECT_EQ(expected.size(), DemoWorld::EntriesPerPage);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, BoardListTest,
                         ::testing::Values(BoardListCase{0, u"foll", BoardOrder::Followers},
                                           BoardListCase{0, u"pin", BoardOrder::Pins},
                                           BoardListCase{10, u"foll", BoardOrder::Followers},
                                           BoardListCase{2, u"pin", BoardOrder::Pins}));

struct PinnerListCase
{
    const char16_t *by;
    PinnerOrder order;
};

class PinnerListTest : public ListReadingTest, public ::testing::WithParamInterface<PinnerListCase>
{
};

TEST_P(PinnerListTest, PagesListTheRankedPinners)
{
    const PinnerListCase c = GetParam();
    const QList<const DemoPinner *> ranked = world.topPinners(c.order);
    // Page 20 must be full as well, so the world needs at least 20 times EntriesPerPage pinners.
    // It shows that the paging holds far into the list.
    for (int page : {1, 2, 20}) {
        const QString url = site.baseUrl() + u"/popular_pinners.aspx?p="_s + QString::number(page) +
                            u"&by="_s + QStringView(c.by);
        const QStringList expected = expectedUrls(site.baseUrl(), ranked, page);
        EXPECT_EQ(expected.size(), DemoWorld::EntriesPerPage);
        EXPECT_EQ(listedUrls(site.baseUrl(), url, true), expected) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, PinnerListTest,
                         ::testing::Values(PinnerListCase{u"follr", PinnerOrder::Followers},
                                           PinnerListCase{u"boards", PinnerOrder::Boards},
                                           PinnerListCase{u"pins", PinnerOrder::Pins}));

TEST_F(ListReadingTest, SearchPagesListMatchesUntilNoResultsWereFound)
{
    const QList<const DemoPin *> found =
        world.searchPins(u"chocolate"_s, PinOrder::Likes, PinPeriod::AllTime);
    // Rounds up: 32 matches give 47 / 16 = 2 pages, 33 give 48 / 16 = 3.
    const int pages = int((found.size() + 15) / 16);
    ASSERT_GE(pages, 2);
    // Runs one page past the end. There both lists are empty and the notice must appear, while on
    // the pages before it must be absent.
    for (int page = 1; page <= pages + 1; ++page) {
        // The odd capitals check that the site ignores case, as the expected matches come from the
        // lower-case word.
        const QString url =
            site.baseUrl() + u"/search.aspx?q=ChoCoLate&p="_s + QString::number(page) + u"&by=likes&t=0"_s;
        const QString text = HarvestReading::fetchText(url);
        const QStringList expected = expectedUrls(site.baseUrl(), found, page);
        // Fetches the page a second time, apart from the text used for the notice.
        EXPECT_EQ(listedUrls(site.baseUrl(), url, false), expected) << page;
        EXPECT_EQ(text.contains(u"no results were found"_s, Qt::CaseInsensitive), page > pages) << page;
    }
    for (const DemoPin *pin : found)
        EXPECT_TRUE(pin->description.contains(u"chocolate"_s, Qt::CaseInsensitive));
}

TEST_F(ListReadingTest, SearchPhraseOfTwoWordsWithItsBlank)
{
    const QList<const DemoPin *> found =
        world.searchPins(u"chocolate cake"_s, PinOrder::Repins, PinPeriod::Last30Days);
    ASSERT_FALSE(found.isEmpty());
    // The blank goes into the URL unescaped; the request log below shows that the fetch turns it
    // into "%20".
    const QString url = site.baseUrl() + u"/search.aspx?q=chocolate cake&p=1&by=repins&t=30"_s;
    EXPECT_EQ(listedUrls(site.baseUrl(), url, false), expectedUrls(site.baseUrl(), found, 1));
    EXPECT_TRUE(site.requestLog().last().startsWith(u"/search.aspx?q=chocolate%20cake&p=1"_s));
}

TEST_F(ListReadingTest, SearchWithoutMatchesSaysSoOnItsFirstPage)
{
    const QString text =
        HarvestReading::fetchText(site.baseUrl() + u"/search.aspx?q=zzyzx&p=1&by=repins&t=0"_s);
    // A search without matches has the notice already on page 1, not only past a last page.
    EXPECT_TRUE(text.contains(u"No results were found"_s));
    EXPECT_TRUE(listEntries(text, false).isEmpty());
}

} // namespace
