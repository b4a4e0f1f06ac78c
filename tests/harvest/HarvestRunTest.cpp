// The run frame and the query values: URLs as the site received them, list pages
// from Max Results, abort, failed fetches and the Keyword Search tests.
#include "HarvestSiteTest.h"

using namespace Qt::StringLiterals;

namespace {

const QString ConnectionMessage =
    u"There was an error connecting to the internet. Please check your connection and try again."_s;

// Category names carry trailing padding, and each padding space reaches the site as "%20".
QString spaces(int count)
{
    return u"%20"_s.repeated(count);
}

// Path of the list page for a table kind. It is matched as a prefix, so the query string that
// follows does not matter.
QString listPrefix(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"/popular_pins.aspx"_s;
    case TableKind::PopularBoards:
        return u"/popular_boards.aspx"_s;
    case TableKind::TopPinners:
        return u"/popular_pinners.aspx"_s;
    case TableKind::KeywordSearch:
        return u"/search.aspx"_s;
    }
    return {};
}

// One query and the request target its first list page must produce. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct UrlCase
{
    const char *name;
    HarvestQuery query;
    QString firstListTarget;
};

class ListUrlTest : public HarvestSiteTest, public ::testing::WithParamInterface<UrlCase>
{
};

TEST_P(ListUrlTest, KeysValuesAndOrderAsTheSiteReceivedThem)
{
    const UrlCase &c = GetParam();
    // Detail pages are not needed here.
    for (const QString &detail : {u"/pin/"_s, u"/board/"_s, u"/pinner/"_s})
        site().setEmptyBody(detail);
    RecordingListener listener;
    harvest(c.query, listener);
    const QStringList lists = requestsTo(listPrefix(c.query.kind));
    ASSERT_FALSE(lists.isEmpty());
    // Compared as the raw target the site received, so key order, escaping and padding all count,
    // which a comparison of parsed URLs would miss.
    EXPECT_EQ(lists.first(), c.firstListTarget);
}

// The numbers given to makeQuery() are category, sort, period and Max Results. For pins, 0, 1, 2,
// 16 gives an empty cat, by=likes and t=7. Category padding is kept, but a phrase is trimmed: "
// chocolate cake " is sent as "chocolate%20cake". Characters with a meaning in a query are
// escaped, and "ö" goes out as its two UTF-8 bytes, %C3%B6.
INSTANTIATE_TEST_SUITE_P(
    Queries, ListUrlTest,
    ::testing::Values(
        UrlCase{"PinsAllCategoriesLast7DaysLikes", makeQuery(TableKind::PopularPins, 0, 1, 2, 16),
                u"/popular_pins.aspx?p=1&by=likes&t=7&cat="_s},
        UrlCase{"PinsCarsKeepsSpacesAndEncodedAmpersand", makeQuery(TableKind::PopularPins, 4, 0, 0, 16),
                u"/popular_pins.aspx?p=1&by=repins&t=0&cat=Cars%20%26%20Motorcycles"_s + spaces(11)},
        UrlCase{"PinsAnimalsLast30DaysDate", makeQuery(TableKind::PopularPins, 1, 3, 1, 16),
                u"/popular_pins.aspx?p=1&by=date&t=30&cat=Animals"_s + spaces(21)},
        UrlCase{"PinsFilmMusicBooksComments", makeQuery(TableKind::PopularPins, 9, 2, 0, 16),
                u"/popular_pins.aspx?p=1&by=comments&t=0&cat=Film,%20Music%20%26%20Books"_s},
        UrlCase{"BoardsFollowersAllCategories", makeQuery(TableKind::PopularBoards, 0, 0, 0, 16),
                u"/popular_boards.aspx?p=1&by=foll&cat="_s},
        UrlCase{"BoardsPinsArchitecture", makeQuery(TableKind::PopularBoards, 2, 1, 0, 16),
                u"/popular_boards.aspx?p=1&by=pin&cat=Architecture"_s + spaces(31)},
        UrlCase{"PinnersFollowers", makeQuery(TableKind::TopPinners, 0, 0, 0, 16),
                u"/popular_pinners.aspx?p=1&by=follr"_s},
        UrlCase{"PinnersBoards", makeQuery(TableKind::TopPinners, 0, 1, 0, 16),
                u"/popular_pinners.aspx?p=1&by=boards"_s},
        UrlCase{"PinnersPins", makeQuery(TableKind::TopPinners, 0, 2, 0, 16),
                u"/popular_pinners.aspx?p=1&by=pins"_s},
        UrlCase{"SearchTwoWordsLast7DaysLikes",
                makeQuery(TableKind::KeywordSearch, 0, 1, 2, 16, u" chocolate cake "_s),
                u"/search.aspx?q=chocolate%20cake&p=1&by=likes&t=7"_s},
        UrlCase{"SearchPhraseWithQueryCharactersAllTime",
                makeQuery(TableKind::KeywordSearch, 0, 0, 0, 16, u"a&b #1+2%"_s),
                u"/search.aspx?q=a%26b%20%231%2B2%25&p=1&by=repins&t=0"_s},
        UrlCase{"SearchPhraseOutsideAscii", makeQuery(TableKind::KeywordSearch, 0, 3, 1, 16, u"Schön"_s),
                u"/search.aspx?q=Sch%C3%B6n&p=1&by=date&t=30"_s}),
    [](const ::testing::TestParamInfo<UrlCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(HarvestSiteTest, ListPagesInOrderAndEachEntryLinkAppendedToTheBaseUrl)
{
    const HarvestQuery query = makeQuery(TableKind::PopularPins, 0, 0, 0, 48);
    RecordingListener listener;
    harvest(query, listener);

    QStringList wanted;
    // These enum values are what the query's zero indexes stand for; the two must be changed
    // together.
    const auto ranked = site().world().popularPins(0, PinOrder::Repins, PinPeriod::AllTime);
    for (int p = 1; p <= 3; ++p) {
        wanted.append(u"/popular_pins.aspx?p=%1&by=repins&t=0&cat="_s.arg(p));
        for (const DemoPin *pin : DemoWorld::page(ranked, p))
            wanted.append(pin->detailPath);
    }
    // The whole log is compared, so an extra, missing or repeated request fails too. Each list
    // page must be followed by its own entries' detail pages before the next list page is asked
    // for.
    EXPECT_EQ(site().requestLog(), wanted);
}

struct PagesCase
{
    int totItems;
    int pages;
};

class MaxResultsTest : public HarvestSiteTest, public ::testing::WithParamInterface<PagesCase>
{
};

TEST_P(MaxResultsTest, ReadsMaxResultsDividedBy16ListPages)
{
    const PagesCase c = GetParam();
    // Empty detail pages are enough here, since the test counts pages and entries rather than
    // rows.
    site().setEmptyBody(u"/pinner/"_s);
    RecordingListener listener;
    EXPECT_EQ(harvest(makeQuery(TableKind::TopPinners, 0, 0, 0, c.totItems), listener), WordedOutcome{});
    EXPECT_EQ(requestsTo(u"/popular_pinners.aspx"_s).size(), c.pages);
    // The maximum is the Max Results value itself, not the entries that will be read: 40 stays 40
    // although two pages list at most 32.
    EXPECT_EQ(listener.maximum, c.totItems);
    // Empty detail pages give no rows, but every entry still counts.
    EXPECT_TRUE(listener.rows.isEmpty());
    EXPECT_EQ(listener.positions.size(),
              qsizetype(expected().forQuery(makeQuery(TableKind::TopPinners, 0, 0, 0, c.totItems)).entries));
    EXPECT_EQ(listener.itemTexts.last(), u"Done"_s);
}

// The last two cases are no multiples of 16 and show the rounding down: 40 reads 2 pages, and 15
// reads none yet still ends as a completed run.
INSTANTIATE_TEST_SUITE_P(ListValuesAndOthers, MaxResultsTest,
                         ::testing::Values(PagesCase{16, 1}, PagesCase{48, 3}, PagesCase{80, 5},
                                           PagesCase{128, 8}, PagesCase{160, 10}, PagesCase{320, 20},
                                           PagesCase{40, 2}, PagesCase{15, 0}));

TEST_F(HarvestSiteTest, AbortLetsTheCurrentEntryFinishThenEndsTheRun)
{
    const HarvestQuery query = makeQuery(TableKind::PopularPins, 0, 0, 0, 48);
    RecordingListener listener;
    // Handed to harvest() below, so the hook and the run share one cancel request.
    RunContext context;
    listener.onItemText = [&context](const QString &text) {
        // This text appears while entry 5 is being worked, so the request arrives in the middle of
        // an entry and that entry must still be completed.
        if (text == u"Pin 5 of 48"_s)
            context.requestCancel();
    };
    EXPECT_EQ(harvest(query, listener, {}, &context), (WordedOutcome{RunEnd::Cancelled, QString()}));

    EXPECT_EQ(listener.rows, expected().forQuery(query, 5).rows);
    EXPECT_EQ(listener.positions, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(listener.itemTexts.last(), u"Done"_s);
    // 48 / 16 gives 3 pages; the text stays at page 1 because the run ends before it turns to page
    // 2.
    EXPECT_EQ(listener.pageTexts.last(), u"Page 1 of 3"_s);
    EXPECT_EQ(requestsTo(u"/popular_pins.aspx"_s).size(), 1);
    EXPECT_EQ(requestsTo(u"/pin/"_s).size(), 5);
    // A cancelled run has an empty message, and harvest() records a message only when there is
    // one.
    EXPECT_TRUE(listener.messages.isEmpty());
}

TEST_F(HarvestSiteTest, UnreachableSiteShowsTheFallbackMessageOnceAndEndsTheRun)
{
    QString closedBase;
    {
        // The inner scope ends this site before the harvest starts, which leaves a well-formed
        // base URL that nothing answers.
        DemoSite closed;
        ASSERT_TRUE(closed.start());
        closedBase = closed.baseUrl();
    }
    RecordingListener listener;
    EXPECT_EQ(harvest(makeQuery(TableKind::PopularPins, 0, 0, 0, 48), listener, closedBase),
              (WordedOutcome{RunEnd::ConnectionFailed, ConnectionMessage}));
    // One message for the whole run: the failure on page 1 ends it, so pages 2 and 3 are not tried
    // and cannot add their own.
    EXPECT_EQ(listener.messages, QStringList{ConnectionMessage});
    EXPECT_TRUE(listener.rows.isEmpty());
    EXPECT_EQ(listener.pageTexts.last(), u"Page 1 of 3"_s);
    EXPECT_EQ(listener.itemTexts.last(), u"Done"_s);
}

TEST_F(HarvestSiteTest, FailedDetailFetchEndsTheRunAfterThatEntry)
{
    const HarvestQuery query = makeQuery(TableKind::PopularBoards, 0, 0, 0, 48);
    const auto ranked = site().world().popularBoards(0, BoardOrder::Followers);
    // Index 2 is the third board of the first list page, so two entries succeed before the
    // failure.
    site().setDroppedConnection(ranked.at(2)->detailPath);
    RecordingListener listener;
    EXPECT_EQ(harvest(query, listener), (WordedOutcome{RunEnd::ConnectionFailed, ConnectionMessage}));
    EXPECT_EQ(listener.messages, QStringList{ConnectionMessage});
    EXPECT_EQ(listener.rows, expected().forQuery(query, 2).rows);
    // The failed entry still reports its position, so there are three positions against the rows
    // of two entries.
    EXPECT_EQ(listener.positions, (QList<int>{1, 2, 3}));
    EXPECT_EQ(requestsTo(u"/popular_boards.aspx"_s).size(), 1);
}

TEST_F(HarvestSiteTest, EmptyDetailPageGivesNoRowButTheEntryCounts)
{
    const HarvestQuery query = makeQuery(TableKind::TopPinners, 0, 2, 0, 16);
    // PinnerOrder::Pins is what sort index 2 stands for, so ranked.at(0) is the first entry the
    // run will meet.
    const auto ranked = site().world().topPinners(PinnerOrder::Pins);
    site().setEmptyBody(ranked.at(0)->detailPath);
    RecordingListener listener;
    harvest(query, listener);
    QList<QStringList> want = expected().forQuery(query).rows;
    // A first pinner without a user has no expected row to begin with; removing one then would
    // drop another pinner's row.
    if (!ranked.at(0)->user.isEmpty())
        want.removeFirst();
    EXPECT_EQ(listener.rows, want);
    EXPECT_EQ(listener.positions.size(), 16);
}

TEST_F(HarvestSiteTest, BlankPhraseWarnsAndFetchesNothing)
{
    RecordingListener listener;
    // The phrase holds nothing but blanks and a tab, so it is empty once trimmed.
    EXPECT_EQ(harvest(makeQuery(TableKind::KeywordSearch, 0, 0, 0, 48, u" \t "_s), listener),
              (WordedOutcome{RunEnd::NotStarted, u"Enter a keyword search phrase"_s}));
    EXPECT_EQ(listener.messages, QStringList{u"Enter a keyword search phrase"_s});
    EXPECT_TRUE(site().requestLog().isEmpty());
    // The empty text is the run clearing the panel before it refuses the phrase; "Done" is the
    // closing text that harvest() asks for afterwards.
    EXPECT_EQ(listener.itemTexts, (QStringList{QString(), u"Done"_s}));
    EXPECT_TRUE(listener.stopped);
}

TEST_F(HarvestSiteTest, SearchEndsOnTheFirstPageWithoutResultsAndKeepsEarlierRows)
{
    const QString phrase = phraseWithTwoPagesOfResults(site().world());
    // An empty phrase means that no candidate word fits the world's data, and the checks below
    // would then prove nothing.
    ASSERT_FALSE(phrase.isEmpty());
    // 80 asks for 5 pages while the phrase fills 2, so the run has to stop on a page without
    // results and not at its page limit.
    const HarvestQuery query = makeQuery(TableKind::KeywordSearch, 0, 0, 0, 80, phrase);
    RecordingListener listener;
    EXPECT_EQ(harvest(query, listener), (WordedOutcome{RunEnd::NoResults, u"No results were found"_s}));
    EXPECT_EQ(listener.rows, expected().forQuery(query).rows);
    EXPECT_EQ(listener.messages, QStringList{u"No results were found"_s});
    // Two pages with results and the empty third; pages 4 and 5 are not requested.
    EXPECT_EQ(requestsTo(u"/search.aspx"_s).size(), 3);
    EXPECT_EQ(listener.pageTexts.last(), u"Page 3 of 5"_s);
    EXPECT_EQ(listener.itemTexts.last(), u"Done"_s);
}

} // namespace
