#include "NaturalOrder.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>

using namespace Qt::StringLiterals;

namespace {

struct Ordered
{
    const char16_t *left;
    const char16_t *right;
    int sign;
};

void PrintTo(const Ordered &pair, std::ostream *os)
{
    *os << QString::fromUtf16(pair.left).toStdString() << '|' << QString::fromUtf16(pair.right).toStdString();
}

class NaturalOrderTest : public ::testing::TestWithParam<Ordered>
{
};

TEST_P(NaturalOrderTest, ComparesDigitRunsByValueAndLettersWithoutCase)
{
    const QString left = QString::fromUtf16(GetParam().left);
    const QString right = QString::fromUtf16(GetParam().right);
    EXPECT_EQ(NaturalOrder::compare(left, right), GetParam().sign);
    EXPECT_EQ(NaturalOrder::compare(right, left), -GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Pairs, NaturalOrderTest,
                         ::testing::Values(Ordered{u"a9", u"a10", -1}, Ordered{u"file007", u"FILE7", 0},
                                           Ordered{u"", u"a", -1}, Ordered{u"a", u"a0", -1},
                                           Ordered{u"a0", u"a00", 0}, Ordered{u"x12345678901", u"x2", 1},
                                           Ordered{u"9", u"a", -1}, Ordered{u"a b", u"ab", -1},
                                           Ordered{u"\u00C9t\u00E9", u"\u00E9T\u00C9", 0},
                                           Ordered{u"20 boards", u"100 boards", -1},
                                           Ordered{u"v1.10", u"v1.9", 1}));

QList<int> shownRecords(const RowProjection &view)
{
    QList<int> shown;
    for (int row = 0; row < view.rowCount(); ++row)
        shown.append(view.recordAt(row));
    return shown;
}

// The table's fast ranking must give exactly the order of a plain stable sort by compare, in
// both directions. Enough rows to be ranked on two threads, texts long enough that many keys tie
// on their first sixteen units, and texts the table stores as Latin-1 beside ones it stores as
// UTF-16.
TEST(NaturalOrderTest, TableSortAgreesWithAStableSortByCompare)
{
    const QString alphabet = u"aAbB019 \u00E9\u00C9-\u00FF\u0100"_s;
    std::mt19937 random(7);
    QStringList users;
    for (int i = 0; i < 60'000; ++i) {
        QString text = i % 3 == 0 ? u"pinner 0000 0000 "_s : QString();
        const int length = static_cast<int>(random() % 14);
        for (int j = 0; j < length; ++j)
            text += alphabet.at(static_cast<qsizetype>(random() % alphabet.size()));
        users.append(text);
    }
    ResultTable table(TableKind::PopularPins);
    RowProjection view(&table);
    QList<QStringList> rows;
    for (const QString &user : users)
        rows.append({u"c"_s, user});
    table.appendRows(rows);

    QList<int> ascending(users.size());
    std::iota(ascending.begin(), ascending.end(), 0);
    QList<int> descending = ascending;
    std::stable_sort(ascending.begin(), ascending.end(),
                     [&users](int a, int b) { return NaturalOrder::compare(users.at(a), users.at(b)) < 0; });
    std::stable_sort(descending.begin(), descending.end(),
                     [&users](int a, int b) { return NaturalOrder::compare(users.at(a), users.at(b)) > 0; });
    view.setSortKeys({{1, false}});
    EXPECT_EQ(shownRecords(view), ascending);
    view.setSortKeys({{1, true}});
    EXPECT_EQ(shownRecords(view), descending);
    // A second key takes the path through the ranks of every key.
    view.setSortKeys({{1, false}, {0, false}});
    EXPECT_EQ(shownRecords(view), ascending);
}

} // namespace
