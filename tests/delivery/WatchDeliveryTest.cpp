// Watches with alert rules run against the demonstration site as the days pass, their alerts
// delivered to a webhook the test starts: the alerts are exactly those the recorded counts imply,
// each run with alerts is one message, a failed delivery is recorded and tried again after the
// watch's next run, and the webhook's token is never written anywhere.
#include "AlertStore.h"
#include "ChannelDelivery.h"
#include "DeliveryTesting.h"
#include "DemoSite.h"
#include "HarvestListener.h"
#include "HistoryParts.h"
#include "KindDescription.h"
#include "LocalHttpServer.h"
#include "WatchRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <tuple>

using namespace DeliveryTesting;

namespace {

// Day 0 of the tests, so day 28 is 4 January 2027. In UTC no clock change can fall between two
// runs, and their distances are whole days.
const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());
// The secret part of the webhook's address, which the tests look for in the history and in the
// failure reason.
const QString Token = u"T0KEN-4f21a7"_s;

// A webhook of the test's own: each body it received, answered with the status it is told.
class Webhook
{
public:
    // The body is kept whatever the status, so bodies() counts attempts and not successes.
    Webhook()
    {
        m_server.routes().Post("/hooks/" + Token.toStdString(), [this](const httplib::Request &request,
                                                                       httplib::Response &response) {
            // Handlers run on the server's own threads while the test reads the bodies.
            std::lock_guard lock(m_mutex);
            m_bodies.append(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
            response.status = m_status;
        });
    }

    QString address() const { return m_server.url(u"/hooks/"_s + Token); }
    // Holds for the requests from now on, until it is changed again.
    void answer(int status) { m_status = status; }
    QList<QJsonObject> bodies() const
    {
        std::lock_guard lock(m_mutex);
        return m_bodies;
    }

private:
    mutable std::mutex m_mutex;
    QList<QJsonObject> m_bodies;
    std::atomic<int> m_status = 200;
    // Declared last so that it is destroyed first, while the mutex and the list its handler uses
    // still exist.
    LocalHttpServer m_server;
};

// The runner needs a listener, but these tests read their results from the outcome, the history
// and the webhook.
class QuietListener : public HarvestListener
{
public:
    void pageTextChanged(const QString &) override {}
    void itemTextChanged(const QString &) override {}
    void progressStarted(int) override {}
    void progressChanged(int) override {}
    void progressStopped() override {}
    void rowReady(const HarvestRow &) override {}
};

// An alert as the recorded counts imply it, and as the history holds it.
using Fired = std::tuple<qint64, QString, QString, QString, QString>; // run, rule, item, before, now

// One history file, one webhook and one movable clock last through a test's runs, so that each run
// sees what the earlier ones recorded. Another test gets a new fixture and starts from an empty
// history.
class WatchDeliveryTest : public ::testing::Test
{
protected:
    QString history() const { return m_dir.filePath(u"history.sqlite"_s); }

    // The watch of pins run once with the site of that day, at that day's time, its alerts going
    // to the webhook.
    WatchesOutcome runOnDay(int day, const QStringList &rules)
    {
        DemoSiteOptions options;
        options.day = day;
        // A new site for each run, gone when the run ends, so its address may differ from one run
        // to the next.
        DemoSite site(options);
        EXPECT_TRUE(site.start());
        // Set before the store opens and the watch runs, because the times they record come from
        // this clock.
        m_now = Monday.addDays(day);
        const auto store = HistoryParts::open(history(), clock());
        // An id of 0 means that the watch is not in the history yet. It is added on the first run
        // only, so the rules passed on later days have no effect.
        Watch watch = store->watches.watch(u"pins"_s).value_or(Watch{});
        if (watch.id == 0) {
            HarvestQuery query;
            query.totItems = 48;
            watch = Watch::of(u"pins"_s, query, site.baseUrl(), RunOptions{4, 0, ProxySetting::direct()});
            watch.alertRules = rules;
            EXPECT_EQ(worded(store->watches.addWatch(watch)), QString());
            // Read back to have the id it was stored under, which the change below and the run
            // need.
            watch = store->watches.watch(u"pins"_s).value_or(Watch{});
        }
        // The same watch, on the site as it is that day.
        watch.site = site.baseUrl();
        EXPECT_EQ(worded(store->watches.changeWatch(watch)), QString());
        AlertSettings settings = noChannels();
        settings.webhook = m_webhook.address();
        // Made new for each run, so nothing about an earlier failure is remembered here: a retry
        // can only come from what the history holds.
        ChannelDelivery delivery(settings, testEnvironment());
        QuietListener listener;
        RunContext whole;
        const WatchesOutcome outcome =
            WatchRunner({HistoryPlace{history(), clock()}, problemText, ProxySetting::direct(), &delivery})
                .run({watch}, false, whole, listener);
        // Holds for failed deliveries too: the harvest must be done and recorded whether or not
        // its alerts got through.
        EXPECT_EQ(outcome.watches.value(0).state, RunState::Done);
        EXPECT_FALSE(outcome.notRecorded)
            << problemText(outcome.notRecorded.value_or(Problem{})).toStdString();
        return outcome;
    }

    // Reads m_now when it is called, not when it is made, so moving m_now also moves the time of
    // stores that are already open. It must not outlive the fixture.
    HistoryConnection::Clock clock() const
    {
        return [this] { return m_now; };
    }

    // Every text of every table, as one string: where a secret would show if it were kept.
    QString everyTable() const
    {
        QString all;
        // Connection names are shared by the whole process, so a fresh one cannot replace a
        // connection of the code under test.
        const QString name = QUuid::createUuid().toString();
        {
            // This inner block ends the connection object and its queries before removeDatabase()
            // below, which must not run while they are in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(history());
            EXPECT_TRUE(db.open());
            for (const QString &table : db.tables()) {
                QSqlQuery rows(u"SELECT * FROM "_s + table, db);
                while (rows.next()) {
                    // The tab keeps the values of neighbouring columns apart, so two of them
                    // cannot join into a match.
                    for (int column = 0; column < rows.record().count(); ++column)
                        all += rows.value(column).toString() + u'\t';
                }
            }
        }
        QSqlDatabase::removeDatabase(name);
        return all;
    }

    QTemporaryDir m_dir;
    Webhook m_webhook;
    QDateTime m_now = Monday;
};

// The item's rank and repins in one run, by its Pinterest link.
using Listings = std::map<QString, std::pair<qint64, qint64>>;

// The rank is the row's position, counted from 1. If an item is listed twice, emplace keeps its
// first and better rank, while the later row still counts for those after it.
Listings listingsOf(HistoryParts &store, const RunSummary &run)
{
    const KindDescription &pins = KindDescription::of(TableKind::PopularPins);
    Listings listings;
    qint64 rank = 0;
    const QList<QStringList> rows = store.reader.rows(run, 1, 1000).value().rows;
    for (const QStringList &row : rows) {
        ++rank;
        listings.emplace(row.at(pins.identityColumn),
                         std::pair{rank, row.at(pins.columnOf(u"Repins")).toLongLong()});
    }
    return listings;
}

// What the rules imply for runs[i], its watch's earlier runs before it, straight from their definitions.
QList<Fired> implied(const std::vector<Listings> &runs, const QList<RunSummary> &summaries, std::size_t i)
{
    QList<Fired> fired;
    // The first run has nothing to be compared with and only sets the baseline.
    if (i == 0)
        return fired;
    const Listings &now = runs[i];
    const Listings &before = runs[i - 1];
    const qint64 run = summaries[qsizetype(i)].id;
    // Days between run later - 1 and run later, so later must be at least 1. The runs of days 14
    // and 28 give 14.0.
    const auto days = [&](std::size_t later) {
        return double(summaries[qsizetype(later - 1)].start.started.msecsTo(
                   summaries[qsizetype(later)].start.started)) /
               (24.0 * 3600 * 1000);
    };
    // Goes through the items of this run, so one that has dropped out of the list fires nothing.
    for (const auto &[item, listing] : now) {
        const auto [rank, repins] = listing;
        const auto previous = before.find(item);
        const bool listedBefore = previous != before.end();
        const qint64 was = listedBefore ? previous->second.second : 0;
        // Empty for an item that was not listed, which tells it apart from one listed with 0
        // repins.
        const QString wasText = listedBefore ? QString::number(was) : QString();
        // Multiplied out instead of divided, and a rise from 0 has no percentage. From 50 to 60
        // gives 1000 >= 1000 and fires, while 59 gives 900 and does not.
        if (listedBefore && was > 0 && double(repins - was) * 100 >= 20.0 * double(was))
            fired.append({run, u"repins+20%"_s, item, wasText, QString::number(repins)});
        if (listedBefore && repins - was >= 100)
            fired.append({run, u"repins+100"_s, item, wasText, QString::number(repins)});
        // Fires on entering the top ten, from 11 to 10 or from outside the list, and not for an
        // item that stays there.
        if (rank <= 10 && (!listedBefore || previous->second.first > 10))
            fired.append({run, u"top:10"_s, item, wasText, QString::number(repins)});
        // spike:1: this step against the mean of those before it, counted back while the item is listed.
        if (!listedBefore)
            continue;
        // Growth per day, since the runs are not equally far apart.
        const double latest = double(repins - was) / days(i);
        double sum = 0;
        int steps = 0;
        // Goes back from the step before this one and stops at the first run where the item is
        // missing. For the second run there is no earlier step, so spike:1 cannot fire yet. With
        // earlier steps of 70 and 140 repins over 7 days each, the mean is 15 a day, and a step of
        // 14 days fires from 210 repins on.
        for (std::size_t later = i - 1; later >= 1; --later) {
            const auto at = runs[later].find(item);
            const auto earlier = runs[later - 1].find(item);
            if (at == runs[later].end() || earlier == runs[later - 1].end())
                break;
            sum += double(at->second.second - earlier->second.second) / days(later);
            ++steps;
        }
        // Without earlier growth there is no pace to compare with, and any step at all would pass
        // a mean of 0.
        if (steps > 0 && sum > 0 && latest >= 1 * (sum / steps))
            fired.append({run, u"spike:1"_s, item, wasText, QString::number(repins)});
    }
    return fired;
}

// Works the alerts out a second time from the recorded counts and compares them with those in the
// history, then compares the history with the messages. The last gap is 14 days instead of 7, so a
// rule that forgot to count per day would show.
TEST_F(WatchDeliveryTest, AWatchRunAtDays0To28FiresTheAlertsItsCountsImplyEachRunOneMessage)
{
    const QStringList rules = {u"repins+20%"_s, u"repins+100"_s, u"top:10"_s, u"spike:1"_s};
    std::map<qsizetype, qsizetype> alertsOfDay;
    for (const int day : {0, 7, 14, 28})
        alertsOfDay[day] = runOnDay(day, rules).watches.value(0).alerts;
    EXPECT_EQ(alertsOfDay[0], 0) << "the first run sets the baseline";

    const auto store = HistoryParts::open(history(), clock());
    QList<RunSummary> runs = valueOf(store->reader.runs());
    // Oldest first from here on, because implied() takes the run before an index as the earlier
    // one.
    std::reverse(runs.begin(), runs.end());
    ASSERT_EQ(runs.size(), 4);
    std::vector<Listings> listings;
    for (const RunSummary &run : runs)
        listings.push_back(listingsOf(*store, run));
    QList<Fired> expected;
    for (std::size_t i = 0; i < listings.size(); ++i)
        expected += implied(listings, runs, i);
    QList<Fired> recorded;
    const QList<Alert> alerts = valueOf(AlertStore(*store->connection).alerts(u"pins"_s));
    for (const Alert &alert : alerts) {
        // An alert without an earlier value becomes an empty text, just as implied() writes it.
        recorded.append({alert.run, alert.rule, alert.item,
                         alert.before ? alert.before->toString() : QString(), alert.now.toString()});
    }
    // The order of the alerts does not matter here, but their number does: one recorded twice
    // would still differ.
    std::sort(expected.begin(), expected.end());
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(recorded, expected);
    QStringList rulesFired;
    for (const Fired &alert : std::as_const(recorded))
        rulesFired.append(std::get<1>(alert));
    // Guards against an empty success: had a rule never fired, the comparison above would say
    // nothing about it.
    rulesFired.removeDuplicates();
    EXPECT_EQ(rulesFired.size(), rules.size())
        << "each rule fired on the way: " << rulesFired.join(u' ').toStdString();

    // One message a run with alerts, holding every one of them.
    const QList<QJsonObject> bodies = m_webhook.bodies();
    QList<qint64> messaged;
    for (const QJsonObject &body : bodies) {
        const qint64 run = body[u"run"_s].toInteger();
        messaged.append(run);
        const QList<Alert> ofRun = valueOf(AlertStore(*store->connection).alertsOfRun(run));
        // Both sides go through QJsonDocument in its compact form, so that only the content counts
        // and not the spacing.
        EXPECT_EQ(QJsonDocument(body[u"alerts"_s].toArray()).toJson(QJsonDocument::Compact),
                  QJsonDocument::fromJson(AlertJson::array(ofRun)).toJson(QJsonDocument::Compact));
        EXPECT_EQ(body[u"text"_s].toString(), u"%1 alerts for pins"_s.arg(ofRun.size()));
    }
    QList<qint64> withAlerts;
    for (std::size_t i = 1; i < std::size_t(runs.size()); ++i) {
        // The array gives the day of the run at the same index, so i = 1 is day 7. The baseline
        // run is left out.
        if (alertsOfDay[std::array{0, 7, 14, 28}[i]] > 0)
            withAlerts.append(runs[qsizetype(i)].id);
    }
    // As the lists must be equal in order and length, no run was sent twice and none without
    // alerts was sent.
    EXPECT_EQ(messaged, withAlerts);
}

// Lets the webhook fail on days 7 and 14 and recover on day 28, so that two runs are waiting by
// then.
TEST_F(WatchDeliveryTest, AFailedDeliveryIsRecordedAndTriedAgainAfterTheWatchsNextRun)
{
    // Wide rules, so that each run after the first has alerts to send. The counts of messages
    // below rest on that.
    const QStringList rules = {u"top:48"_s, u"repins+1"_s};
    runOnDay(0, rules);
    // Set after the baseline run, which sends nothing, so the first message meets the failure.
    m_webhook.answer(500);
    const WatchesOutcome failed = runOnDay(7, rules);
    EXPECT_TRUE(failed.deliveryFailed);
    EXPECT_FALSE(failed.connectionFailed) << "the harvest and its recording went";
    ASSERT_EQ(failed.watches.value(0).undelivered.size(), 1);
    const QString reason = failed.watches[0].undelivered[0];
    EXPECT_TRUE(reason.startsWith(u"Webhook: "_s)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(u"500"_s)) << reason.toStdString();
    ASSERT_EQ(m_webhook.bodies().size(), 1);
    // The webhook keeps the body it refused, which gives the id of the run that failed.
    const qint64 failedRun = m_webhook.bodies()[0][u"run"_s].toInteger();
    {
        // In a block of its own so that the store is closed before the next run opens the history.
        const auto store = HistoryParts::open(history(), clock());
        const QList<AlertStore::FailedDelivery> pending =
            valueOf(AlertStore(*store->connection)
                        .failedDeliveries(u"pins"_s, valueOf(store->reader.run(failedRun)).start.runner()));
        ASSERT_EQ(pending.size(), 1);
        EXPECT_EQ(pending[0].channel, u"webhook"_s);
        // The time of the failure comes from the test's clock, not from the machine's.
        EXPECT_EQ(pending[0].failed, Monday.addDays(7));
    }

    // Still failing at the next run: tried again, and kept for the one after.
    const WatchesOutcome again = runOnDay(14, rules);
    EXPECT_TRUE(again.deliveryFailed);
    EXPECT_EQ(again.watches.value(0).undelivered.size(), 2) << "the earlier run's message, and this run's";
    m_webhook.answer(200);
    const WatchesOutcome delivered = runOnDay(28, rules);
    EXPECT_FALSE(delivered.deliveryFailed);
    QList<qint64> runs;
    for (const QJsonObject &body : m_webhook.bodies())
        runs.append(body[u"run"_s].toInteger());
    // One attempt on day 7, two on day 14 with the retry, and three on day 28: the two runs that
    // were waiting and its own.
    ASSERT_EQ(runs.size(), 1 + 2 + 3);
    // Attempts 0 and 1 are both for the run of day 7, and attempt 2 is day 14's own. Day 28 starts
    // at index 3 with those two runs, before its own.
    EXPECT_EQ(runs.mid(3, 2), (QList<qint64>{failedRun, runs[2]})) << "the runs that failed, oldest first";
    const auto store = HistoryParts::open(history(), clock());
    // Once delivered, a run must leave the list, or it would be sent again after each later run.
    EXPECT_EQ(valueOf(AlertStore(*store->connection)
                          .failedDeliveries(u"pins"_s, valueOf(store->reader.run(failedRun)).start.runner())),
              QList<AlertStore::FailedDelivery>{});
    // Looked for at the end, when failures, retries and successes have all been recorded.
    EXPECT_FALSE(everyTable().contains(Token)) << "the webhook's token is in no table";
    EXPECT_FALSE(reason.contains(Token));
}

} // namespace
