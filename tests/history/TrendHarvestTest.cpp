// Two harvests of the demonstration site a week apart, recorded and compared: the trend table's
// changes are those of the two harvests' rows.
#include "HarvestRun.h"
#include "HarvestSiteTest.h"
#include "HistoryRecorder.h"
#include "TestHistory.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// A fixed UTC time, so the recorded times don't depend on the machine's clock or zone, and adding
// seven days gives exactly the span the per-day figures are checked against.
const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());

// The rows of a harvest of the site, recorded in the history as started at `started`.
QList<QStringList> harvestAndRecord(const QString &history, const DemoSite &site, const HarvestQuery &query,
                                    const QDateTime &started)
{
    // Collects the rows in memory. The harvest is over before the recorder exists, and the rows
    // are then replayed into it.
    RecordingListener listener;
    RunContext context;
    const RunOutcome outcome = HarvestRun(query, site.baseUrl(), context, RunOptions{4, 0, {}}).run(listener);
    EXPECT_EQ(outcome.end, RunEnd::Completed);
    // The recorder's clock stands still at the given start, so a time it asks for falls on the
    // pretended day, not the present one.
    HistoryRecorder recorder(
        history, RunStart::of(query, site.baseUrl(), 4, started), [started] { return started; }, problemText);
    for (const QStringList &row : listener.rows)
        recorder.rowHarvested(HarvestRow{query.kind, row});
    // Comes after the last row, since it closes the run with the outcome the harvest really had.
    recorder.runEnded(outcome);
    EXPECT_EQ(worded(recorder.problem()), QString());
    return listener.rows;
}

TEST(TrendHarvestTest, AHarvestAtDay0AndOneAtDay7GiveTheChangesOfTheirRows)
{
    QTemporaryDir dir;
    const QString history = dir.filePath(u"history.sqlite"_s);
    DemoSite today;
    DemoSiteOptions weekLaterOptions;
    weekLaterOptions.day = 7;
    DemoSite weekLater(weekLaterOptions);
    ASSERT_TRUE(today.start());
    ASSERT_TRUE(weekLater.start());
    const HarvestQuery query = makeQuery(TableKind::PopularPins, 0, 0, 0, 80);
    const KindDescription &pins = KindDescription::of(TableKind::PopularPins);
    const int link = pins.identityColumn;
    const int repins = pins.columnOf(u"Repins");
    QHash<QString, qint64> before;
    for (const QStringList &row : harvestAndRecord(history, today, query, Monday))
        before.insert(row.at(link), row.at(repins).toLongLong());
    QHash<QString, qint64> now;
    for (const QStringList &row : harvestAndRecord(history, weekLater, query, Monday.addDays(7)))
        now.insert(row.at(link), row.at(repins).toLongLong());

    const auto store = HistoryParts::open(history);
    ASSERT_NE(store, nullptr);
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    const Result<RunComparison::Trend> trend = store->reader.compare(runs.at(0), runs.at(1));
    ASSERT_TRUE(trend) << worded(trend).toStdString();
    const QList<ColumnDef> &columns = trend->table->columns();
    const auto at = [&columns](const QStringList &row, const QString &caption) -> QString {
        for (const ColumnDef &column : columns) {
            if (column.caption == caption)
                return row.value(column.position);
        }
        return u"no column "_s + caption;
    };
    QHash<QString, int> statuses;
    qint64 largestChange = 0;
    for (const QStringList &row : tableRows(*trend->table)) {
        const QString item = at(row, u"Pinterest"_s);
        const QString status = at(row, u"Status"_s);
        ++statuses[status];
        SCOPED_TRACE(item.toStdString());
        EXPECT_EQ(status, before.contains(item) && now.contains(item) ? u"stayed"_s
                          : now.contains(item)                        ? u"new"_s
                                                                      : u"gone"_s);
        if (status == u"stayed"_s) {
            EXPECT_EQ(at(row, u"Repins change"_s).toLongLong(), now.value(item) - before.value(item));
            EXPECT_EQ(at(row, u"Repins per day"_s),
                      QString::number((now.value(item) - before.value(item)) / 7.0, 'f', 2));
            largestChange = std::max(largestChange, at(row, u"Repins change"_s).toLongLong());
        }
    }
    EXPECT_GT(largestChange, 0);
    EXPECT_GT(statuses.value(u"stayed"_s), 40);
    EXPECT_GT(statuses.value(u"new"_s), 0) << "risers entered the first pages";
    EXPECT_EQ(statuses.value(u"new"_s), statuses.value(u"gone"_s));
}

} // namespace
