#include "ClipboardText.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int category = 0;
constexpr int user = 1;
constexpr int description = 2;
constexpr int likes = 4;

class ClipboardTextTest : public ::testing::Test
{
protected:
    // The rows end at Likes. The first description holds markup characters and quotes for the
    // escaping test.
    void SetUp() override
    {
        m_table.appendRows({{u"Art"_s, u"ann"_s, u"<b>bold</b> & \"quoted\""_s, u"1"_s, u"10"_s},
                            {u"Food"_s, u"bob"_s, u"pie"_s, u"2"_s, u"20"_s},
                            {u"Art"_s, u"cid"_s, u"ink"_s, u"3"_s, u"30"_s},
                            {u"Cars"_s, u"dan"_s, u"fast"_s, u"4"_s, u"40"_s},
                            {u"Food"_s, u"eve"_s, u"jam"_s, u"5"_s, u"50"_s}});
    }

    // The view takes the table's address, so the table is declared first and destroyed last.
    ResultTable m_table{TableKind::PopularPins};
    RowProjection m_view{&m_table};
};

TEST_F(ClipboardTextTest, RowsAndColumnsComeInTheGivenOrderWithoutCaptionOrTrailingBreak)
{
    // Likes is asked for before User, so the output follows the order given and not that of the
    // table.
    const ClipboardText copied = ClipboardText::ofRows(m_view, {1, 2, 3}, {likes, user});
    EXPECT_EQ(copied.text(), u"20\tbob\r\n30\tcid\r\n40\tdan"_s);
}

TEST_F(ClipboardTextTest, CopyAllLeavesOutFilteredRowsAndRowsOfCollapsedGroups)
{
    // The comparison is strict, so ann with exactly 10 drops out and four rows remain.
    ASSERT_TRUE(m_view.addThreshold(likes, u"> 10"_s));
    m_view.setSortKeys({{likes, true}});
    m_view.setGroupColumns({category});
    m_view.setAllGroupsExpanded(true);
    // Groups: Art (cid), Cars (dan), Food (eve, bob); Cars collapsed.
    ASSERT_EQ(m_view.groupRowText(2), u"Category: Cars (1)"_s);
    // Row 2 is the Cars heading, after Art and cid. Once collapsed it keeps its heading in the
    // copy but loses dan.
    m_view.setGroupExpanded(2, false);

    const ClipboardText copied = ClipboardText::ofAllRows(m_view, {user, likes});
    EXPECT_EQ(copied.text(), u"Category: Art (1)\r\ncid\t30\r\nCategory: Cars (1)\r\n"
                             u"Category: Food (2)\r\neve\t50\r\nbob\t20"_s);
    // A heading is a single cell spanning both copied columns.
    EXPECT_TRUE(copied.html().contains(u"<tr><td colspan=\"2\">Category: Cars (1)</td></tr>"_s));
    EXPECT_TRUE(
        copied.html().contains(u"<tr><td>eve</td><td>50</td></tr><tr><td>bob</td><td>20</td></tr>"_s));
}

TEST_F(ClipboardTextTest, HtmlHoldsTheSameCellsEscaped)
{
    const ClipboardText copied = ClipboardText::ofRows(m_view, {0}, {description, category});
    // The plain text carries the characters as they are; only the HTML form escapes them.
    EXPECT_EQ(copied.text(), u"<b>bold</b> & \"quoted\"\tArt"_s);
    EXPECT_TRUE(copied.html().contains(
        u"<tr><td>&lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;</td><td>Art</td></tr>"_s));
    EXPECT_FALSE(copied.html().contains(u"<b>"_s));
}

TEST_F(ClipboardTextTest, NoRowsCopyAnEmptyText)
{
    EXPECT_TRUE(ClipboardText::ofRows(m_view, {}, {user}).text().isEmpty());
    // An emptied table must give the same result as an empty selection.
    m_table.clear();
    EXPECT_TRUE(ClipboardText::ofAllRows(m_view, {user, likes}).text().isEmpty());
}

// A selection far down a large table, copied on the worker: the progress counts the rows copied,
// not their places in the view, and a stop cuts the copy short.
TEST(ClipboardTextProgressTest, ASelectionCountsTheRowsItCopiedAndStopsWhenAsked)
{
    ResultTable table(TableKind::PopularPins);
    table.appendRows(QList<QStringList>(20'000, {u"Art"_s, u"ann"_s}));
    RowProjection view(&table);
    QList<int> selected(9'000);
    std::iota(selected.begin(), selected.end(), 10'000);
    RunContext run;
    QList<std::pair<qint64, qint64>> progress;
    const WriteWatch watch(run, [&progress](qint64 done, qint64 total) { progress.append({done, total}); });

    EXPECT_EQ(ClipboardText::ofRows(view, selected, {user}, watch).text().count(u"\r\n"_s), 8'999);
    EXPECT_EQ(progress, (QList<std::pair<qint64, qint64>>{{0, 9'000}, {4'096, 9'000}, {8'192, 9'000}}));

    const WriteWatch stopping(run, [&run](qint64 done, qint64) {
        if (done > 0)
            run.requestCancel();
    });
    EXPECT_EQ(ClipboardText::ofRows(view, selected, {user}, stopping).text().count(u"\r\n"_s), 4'095);
}

} // namespace
