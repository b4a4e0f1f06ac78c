/*
 * Feeds raw request targets to SiteQuery, without a server, and checks the decoded values, the
 * page number and the path it gives back.
 */
#include "SiteQuery.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct QueryCase
{
    const char *target;
    const char16_t *key;
    const char16_t *value;
};

class SiteQueryTest : public ::testing::TestWithParam<QueryCase>
{
};

TEST_P(SiteQueryTest, DecodesTheValueOfAKey)
{
    const QueryCase c = GetParam();
    EXPECT_EQ(SiteQuery(QByteArray(c.target)).value(c.key), QStringView(c.value).toString()) << c.target;
}

// Covers escapes and plain text alike: "+" becomes a blank, "%C3%A9" is read as UTF-8 for "é", and
// trailing blanks are kept. An unescaped "&" inside a category must not cut the value short. A key
// that is absent gives the same empty text as one without a value.
INSTANTIATE_TEST_SUITE_P(
    Targets, SiteQueryTest,
    ::testing::Values(
        QueryCase{"/popular_pins.aspx?p=1&by=repins&t=0&cat=", u"cat", u""},
        QueryCase{"/popular_pins.aspx?p=1&by=repins&t=0&cat=", u"by", u"repins"},
        QueryCase{"/popular_pins.aspx?p=1&by=likes&t=7&cat=Cars%20%26%20Motorcycles%20%20", u"cat",
                  u"Cars & Motorcycles  "},
        // A client that sent the "&" and the blanks as they are.
        QueryCase{"/popular_boards.aspx?p=2&by=foll&cat=Cars & Motorcycles ", u"cat", u"Cars & Motorcycles "},
        QueryCase{"/popular_boards.aspx?p=2&by=foll&cat=Men's%20Fashion", u"cat", u"Men's Fashion"},
        QueryCase{"/search.aspx?q=caf%C3%A9+cr%C3%A8me&p=1&by=repins&t=0", u"q", u"café crème"},
        QueryCase{"/search.aspx?q=%E9%80%B1%E6%9C%AB&p=1", u"q", u"週末"},
        QueryCase{"/popular_pinners.aspx?p=3&by=follr", u"t", u""}));

// Zero, text that is no number and a missing key all fall back to page 1.
TEST(SiteQueryPage, PageNumberIsAtLeastOne)
{
    EXPECT_EQ(SiteQuery("/popular_pins.aspx?p=7&by=repins").page(), 7);
    EXPECT_EQ(SiteQuery("/popular_pins.aspx?p=0").page(), 1);
    EXPECT_EQ(SiteQuery("/popular_pins.aspx?p=x").page(), 1);
    EXPECT_EQ(SiteQuery("/popular_pins.aspx").page(), 1);
}

TEST(SiteQueryPath, PathIsDecodedWithoutTheQuery)
{
    // The query is cut off whether it is a key with a value or a bare number; the path's closing
    // slash stays.
    EXPECT_EQ(SiteQuery("/pin/12/?__hop=2").path(), u"/pin/12/"_s);
    EXPECT_EQ(SiteQuery("/apps/vantorel/version.php?1365000000").path(), u"/apps/vantorel/version.php"_s);
}

} // namespace
