/*
 * Drives a result table through appends, edits, sorting, grouping and deletion and checks which
 * row signals the item model emits. Changes enter at the table or the row view and come out of the
 * model, where signal spies record them and Qt's model tester checks them for consistency. The
 * tester only logs what it finds, so a process-wide message handler gathers its messages from
 * SetUp to TearDown, which fails the test if there are any. Counting resets separately shows
 * whether a change was announced as row ranges or as a full rebuild.
 */
#include "ResultTable.h"
#include "ResultTableModel.h"
#include "RowProjection.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int category = 0;
constexpr int user = 1;
constexpr int likes = 4;

// At file scope because a Qt message handler is a plain function and carries no state of its own.
QStringList g_modelTestFailures;
QtMessageHandler g_previousHandler = nullptr;

// The tester reports through qWarning under "qt.modeltest"; each report fails the test.
void collectModelTestFailures(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArrayView(context.category) == "qt.modeltest")
        g_modelTestFailures.append(message);
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// A model over a view of a Popular Pins table, watched by QAbstractItemModelTester throughout.
class ModelTesterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_modelTestFailures.clear();
        // Installed before the tester exists, since its constructor already runs checks and may
        // report.
        g_previousHandler = qInstallMessageHandler(collectModelTestFailures);
        m_table.appendRows({{u"Art"_s, u"ann"_s, u""_s, u"3"_s, u"1000"_s},
                            {u"Food"_s, u"bob"_s, u""_s, u"60"_s, u"5"_s},
                            {u"art"_s, u"cid"_s, u""_s, u"70"_s, u"20"_s},
                            {u"Cars"_s, u"dan"_s, u""_s, u"80"_s, u""_s}});
        m_tester = std::make_unique<QAbstractItemModelTester>(
            &m_model, QAbstractItemModelTester::FailureReportingMode::Warning);
        // Forgets the insertion of the four starting rows, so tests count their own from zero.
        m_inserted.clear();
    }

    void TearDown() override
    {
        // The tester goes while the handler is still in place, and the failures are read only
        // after that.
        m_tester.reset();
        qInstallMessageHandler(g_previousHandler);
        EXPECT_TRUE(g_modelTestFailures.isEmpty()) << g_modelTestFailures.join(u'\n').toStdString();
    }

    // Users of the rows the model shows, group rows as "#".
    QStringList shownUsers() const
    {
        QStringList users;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            const QVariant text = m_model.index(row, user).data();
            users.append(text.isValid() ? text.toString() : u"#"_s);
        }
        return users;
    }

    // Each object points to the one before it, so the order of declaration matters: destruction
    // runs in reverse.
    ResultTable m_table{TableKind::PopularPins};
    RowProjection m_rows{&m_table};
    ResultTableModel m_model{&m_rows};
    QSignalSpy m_inserted{&m_model, &QAbstractItemModel::rowsInserted};
    QSignalSpy m_removed{&m_model, &QAbstractItemModel::rowsRemoved};
    QSignalSpy m_reset{&m_model, &QAbstractItemModel::modelReset};
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

QVariantList rowRange(int first, int last)
{
    // Matches the arguments of rowsInserted and rowsRemoved: parent, first, last. The parent is
    // invalid because group rows and records share one flat list.
    return {QVariant::fromValue(QModelIndex()), first, last};
}

TEST_F(ModelTesterTest, RecordsAppendedUnderAFilterAreInsertedWhenTheyPass)
{
    m_rows.addThreshold(likes, u"> 10"_s);
    ASSERT_EQ(shownUsers(), QStringList({u"ann"_s, u"cid"_s}));
    m_reset.clear();

    // The condition is strict: 11 passes and 10 does not.
    m_table.appendRow({u"Art"_s, u"eve"_s, u""_s, u"1"_s, u"11"_s});
    m_table.appendRow({u"Art"_s, u"fay"_s, u""_s, u"1"_s, u"10"_s});
    ASSERT_EQ(m_inserted.size(), 1) << "a record that fails the filter is not announced";
    EXPECT_EQ(m_inserted.first(), rowRange(2, 2));

    // A record filled cell by cell shows once it passes, and leaves when it no longer does.
    const int record = m_table.appendRecord();
    m_table.setCellText(record, user, u"gus"_s);
    // Until this write the likes are empty and the record stays hidden, so both writes together
    // give one insertion.
    m_table.setCellText(record, likes, u"500"_s);
    EXPECT_EQ(m_inserted.size(), 2);
    EXPECT_EQ(shownUsers(), QStringList({u"ann"_s, u"cid"_s, u"eve"_s, u"gus"_s}));
    m_table.setCellText(record, likes, u"2"_s);
    EXPECT_EQ(m_removed.size(), 1);

    m_table.appendRows(
        {{u"x"_s, u"hal"_s, u""_s, u""_s, u"99"_s}, {u"x"_s, u"ida"_s, u""_s, u""_s, u"98"_s}});
    EXPECT_EQ(m_inserted.last(), rowRange(3, 4)) << "a batch is one insertion";
    EXPECT_EQ(shownUsers(), QStringList({u"ann"_s, u"cid"_s, u"eve"_s, u"hal"_s, u"ida"_s}));
    EXPECT_TRUE(m_reset.isEmpty());
}

TEST_F(ModelTesterTest, RecordsAppendedIntoASortedViewAreInsertedInPlace)
{
    m_rows.sortByColumn(likes, false);
    ASSERT_EQ(m_reset.size(), 1) << "sorting rebuilds the rows";
    ASSERT_EQ(shownUsers(), QStringList({u"dan"_s, u"bob"_s, u"cid"_s, u"ann"_s}));

    m_table.appendRow({u"Art"_s, u"eve"_s, u""_s, u"1"_s, u"7"_s});
    // 7 falls between bob's 5 and cid's 20, which is row 2.
    EXPECT_EQ(m_inserted.last(), rowRange(2, 2));
    // gus has no likes cell, which sorts like dan's empty one and lands behind it.
    m_table.appendRows({{u"x"_s, u"fay"_s, u""_s, u""_s, u"5000"_s}, {u"x"_s, u"gus"_s}});
    EXPECT_EQ(shownUsers(),
              QStringList({u"dan"_s, u"gus"_s, u"bob"_s, u"eve"_s, u"cid"_s, u"ann"_s, u"fay"_s}));

    // A written cell moves its record to its new place.
    m_table.setCellText(0, likes, u"1"_s);
    EXPECT_EQ(shownUsers(),
              QStringList({u"dan"_s, u"gus"_s, u"ann"_s, u"bob"_s, u"eve"_s, u"cid"_s, u"fay"_s}));
    m_rows.sortByColumn(likes, false);
    // The same column again reverses the order, yet dan and gus, equal on empty likes, stay in
    // record order.
    EXPECT_EQ(shownUsers(),
              QStringList({u"fay"_s, u"cid"_s, u"eve"_s, u"bob"_s, u"ann"_s, u"dan"_s, u"gus"_s}));
    // One for each sortByColumn call; the appends and the moved record added none.
    EXPECT_EQ(m_reset.size(), 2);
}

TEST_F(ModelTesterTest, GroupsExpandAndCollapseAsInsertedAndRemovedRows)
{
    m_rows.groupByColumn(category);
    // Art and art form one group, so four records give three closed groups.
    ASSERT_EQ(shownUsers(), QStringList({u"#"_s, u"#"_s, u"#"_s}));
    m_reset.clear();

    m_rows.setGroupExpanded(0, true); // Art, art
    EXPECT_EQ(m_inserted.last(), rowRange(1, 2));
    EXPECT_EQ(shownUsers(), QStringList({u"#"_s, u"ann"_s, u"cid"_s, u"#"_s, u"#"_s}));
    m_rows.setGroupExpanded(0, false);
    EXPECT_EQ(m_removed.last(), rowRange(1, 2));
    EXPECT_TRUE(m_reset.isEmpty());

    m_rows.setAllGroupsExpanded(true);
    EXPECT_EQ(m_model.rowCount(), 7);
    m_table.appendRow({u"Food"_s, u"eve"_s});
    EXPECT_EQ(shownUsers(),
              QStringList({u"#"_s, u"ann"_s, u"cid"_s, u"#"_s, u"dan"_s, u"#"_s, u"bob"_s, u"eve"_s}));
    m_rows.setAllGroupsExpanded(false);
    m_rows.ungroupColumn(category);
    EXPECT_EQ(m_model.rowCount(), 5);
}

TEST_F(ModelTesterTest, DeletedRecordsLeaveTheirRowsInEveryView)
{
    m_table.deleteRecords({1, 2});
    EXPECT_EQ(m_removed.first(), rowRange(1, 2));
    EXPECT_EQ(shownUsers(), QStringList({u"ann"_s, u"dan"_s}));

    m_table.appendRows(
        {{u"Food"_s, u"bob"_s, u""_s, u"60"_s, u"5"_s}, {u"art"_s, u"cid"_s, u""_s, u"70"_s, u"20"_s}});
    m_rows.setSortKeys({{likes, true}});
    ASSERT_EQ(shownUsers(), QStringList({u"ann"_s, u"cid"_s, u"bob"_s, u"dan"_s}));
    m_table.deleteRecords({0, 3}); // ann and cid, the first two rows
    // Records 0 and 3 are apart in the table but adjacent in this order, so one removal covers
    // them.
    EXPECT_EQ(m_removed.last(), rowRange(0, 1));
    EXPECT_EQ(shownUsers(), QStringList({u"bob"_s, u"dan"_s}));

    m_rows.groupByColumn(category);
    m_rows.setAllGroupsExpanded(true);
    // Record 0 is dan by now, the only one in Cars, so the group row goes too.
    m_table.deleteRecord(0);
    EXPECT_EQ(shownUsers(), QStringList({u"#"_s, u"bob"_s}));
}

TEST_F(ModelTesterTest, ClearingTheTableEmptiesEveryView)
{
    m_rows.addThreshold(likes, u"> 10"_s);
    m_rows.groupByColumn(category);
    m_rows.setAllGroupsExpanded(true);
    m_table.clear();
    EXPECT_EQ(m_model.rowCount(), 0);
    m_table.appendRow({u"Art"_s, u"eve"_s, u""_s, u"1"_s, u"11"_s});
    EXPECT_EQ(shownUsers(), QStringList({u"#"_s, u"eve"_s})) << "a group keeps its expanded state";
    m_rows.clearFilter();
    m_rows.setGroupColumns({});
    // Within one update the clear drops both eve and the fay just added; gus alone may show
    // afterwards.
    m_table.beginUpdate();
    m_table.appendRow({u"x"_s, u"fay"_s});
    m_table.clear();
    m_table.appendRow({u"x"_s, u"gus"_s});
    m_table.endUpdate();
    EXPECT_EQ(shownUsers(), QStringList({u"gus"_s}));
}

} // namespace
