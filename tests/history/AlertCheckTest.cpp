// A watch's alert rules: how they are written, and which items of a run they fire for, as a table of
// cases over runs written through the store; and the alerts and failed deliveries the store keeps.
#include "AlertCheck.h"
#include "AlertStore.h"
#include "KindDescription.h"
#include "QtPrinters.h"
#include "TestHistory.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());

// One item in a run: its Pinterest link (empty for none) and its count; rows rank in the order given.
struct Listed
{
    QString link;
    QString count;
};

// A run of the watch: hours after Monday, its phrase for a search, its rows, and how it ended.
struct WatchRun
{
    double hours = 0;
    QList<Listed> rows;
    QString phrase = {};
    RunState end = RunState::Done;
};

// An alert as a case expects it: the rule, the item's link, before (empty for none) and now.
struct Expected
{
    QString rule;
    QString item;
    QString before;
    QString now;

    bool operator==(const Expected &) const = default;
};

void PrintTo(const Expected &expected, std::ostream *out)
{
    *out << QString(expected.rule + u' ' + expected.item + u' ' + expected.before + u"->"_s + expected.now)
                .toStdString();
}

struct RuleCase
{
    const char *name;
    TableKind kind;
    QStringList rules;
    QList<WatchRun> runs;
    // The alerts of the last run.
    QList<Expected> alerts;
};

// Popular Pins sorted by repins (the count the rows give), Top Pinners by boards.
QStringList rowOf(TableKind kind, const Listed &listed)
{
    const QString user = u"u-"_s + listed.link.section(u'/', -1);
    if (kind == TableKind::TopPinners)
        return {user,         u"Paris"_s, u"A pinner"_s, u"10"_s,     u"20"_s,
                listed.count, u"30"_s,    u"40"_s,       listed.link, u"https://i.example/x.jpg"_s};
    return {u"Art"_s,
            user,
            u"A pin"_s,
            u"3"_s,
            u"4"_s,
            listed.count,
            u"https://s.example/x"_s,
            listed.link,
            u"https://i.example/x.jpg"_s};
}

class AlertCheckTest : public ::testing::TestWithParam<RuleCase>
{
protected:
    AlertCheckTest()
        : m_history(TestHistory::Engine::SQLite), m_store(HistoryParts::open(m_history.address()))
    {
    }

    RunSummary record(TableKind kind, const WatchRun &run)
    {
        HarvestQuery query;
        query.kind = kind;
        query.phrase = run.phrase;
        query.sortIndex = kind == TableKind::TopPinners ? 1 : 0;
        RunStart start =
            RunStart::of(query, u"http://127.0.0.1:1"_s, 4, Monday.addSecs(qint64(run.hours * 3600)));
        start.watch = u"w"_s;
        QList<QStringList> rows;
        for (const Listed &listed : run.rows)
            rows.append(rowOf(kind, listed));
        const qint64 id = valueOf(m_store->writer.beginRun(start));
        EXPECT_EQ(worded(m_store->writer.addRows(id, kind, 1,
                                                 HistoryCells::split(KindDescription::of(kind), rows))),
                  QString());
        EXPECT_EQ(worded(m_store->writer.endRun(id, run.end, {})), QString());
        return valueOf(m_store->reader.run(id));
    }

    TestHistory m_history;
    std::unique_ptr<HistoryParts> m_store;
};

const QList<Listed> Flat = {{u"https://p/1"_s, u"100"_s}};

const RuleCase Cases[] = {
    {"PercentRiseAtLeastNPercentFromAboveZero",
     TableKind::PopularPins,
     {u"repins+20%"_s},
     {{0, {{u"https://p/1"_s, u"100"_s}, {u"https://p/2"_s, u"100"_s}, {u"https://p/3"_s, u"0"_s}}},
      {24,
       {{u"https://p/1"_s, u"120"_s},
        {u"https://p/2"_s, u"119"_s},
        {u"https://p/3"_s, u"50"_s},
        {u"https://p/4"_s, u"900"_s}}}},
     {{u"repins+20%"_s, u"https://p/1"_s, u"100"_s, u"120"_s}}},
    {"AbsoluteRiseAtLeastNAndFromZeroToo",
     TableKind::PopularPins,
     {u"Repins+50"_s},
     {{0, {{u"https://p/1"_s, u"100"_s}, {u"https://p/2"_s, u"0"_s}, {u"https://p/3"_s, u"100"_s}}},
      {24,
       {{u"https://p/1"_s, u"149"_s},
        {u"https://p/2"_s, u"50"_s},
        {u"https://p/3"_s, u"9000000000"_s},
        {u"https://p/4"_s, u"900"_s}}}},
     {{u"Repins+50"_s, u"https://p/2"_s, u"0"_s, u"50"_s},
      {u"Repins+50"_s, u"https://p/3"_s, u"100"_s, u"9000000000"_s}}},
    {"TopEntersFromOutsideOrBelowN",
     TableKind::PopularPins,
     {u"top:2"_s},
     {{0,
       {{u"https://p/2"_s, u"9"_s},
        {u"https://p/3"_s, u"8"_s},
        {u"https://p/9"_s, u"7"_s},
        {u"https://p/1"_s, u"6"_s}}},
      {24, {{u"https://p/5"_s, u"20"_s}, {u"https://p/1"_s, u"10"_s}, {u"https://p/2"_s, u"9"_s}}}},
     {{u"top:2"_s, u"https://p/5"_s, u""_s, u"20"_s}, {u"top:2"_s, u"https://p/1"_s, u"6"_s, u"10"_s}}},
    {"SpikeOfTheLatestStepAgainstThePreviousOnes",
     TableKind::PopularPins,
     {u"spike:3"_s, u"spike:1.5"_s},
     {{0,
       {{u"https://p/1"_s, u"0"_s},
        {u"https://p/2"_s, u"0"_s},
        {u"https://p/4"_s, u"5"_s},
        {u"https://p/5"_s, u"0"_s}}},
      {24,
       {{u"https://p/1"_s, u"10"_s},
        {u"https://p/2"_s, u"10"_s},
        {u"https://p/4"_s, u"5"_s},
        {u"https://p/5"_s, u"10"_s}}},
      {48, {{u"https://p/1"_s, u"20"_s}, {u"https://p/2"_s, u"20"_s}, {u"https://p/4"_s, u"5"_s}}},
      // A step's change per day: p/1 rose 10 a day, then 70 in one day; p/2 10 a day throughout.
      {72,
       {{u"https://p/1"_s, u"30"_s},
        {u"https://p/2"_s, u"30"_s},
        {u"https://p/4"_s, u"5"_s},
        {u"https://p/5"_s, u"30"_s},
        {u"https://p/6"_s, u"1"_s}}},
      {96,
       {{u"https://p/1"_s, u"100"_s},
        {u"https://p/2"_s, u"40"_s},
        {u"https://p/4"_s, u"100"_s},
        {u"https://p/5"_s, u"100"_s},
        {u"https://p/6"_s, u"100"_s}}}},
     // p/2's 10 in a day is no spike; p/4 was flat (a mean of 0); p/5 was missing from the run of
     // hour 48, so its steps stop there; p/6 has no step before the latest.
     {{u"spike:3"_s, u"https://p/1"_s, u"30"_s, u"100"_s},
      {u"spike:1.5"_s, u"https://p/1"_s, u"30"_s, u"100"_s}}},
    {"NoSpikeOverALatestStepOfLessThanAnHour",
     TableKind::PopularPins,
     {u"spike:2"_s},
     {{0, Flat}, {24, {{u"https://p/1"_s, u"110"_s}}}, {24.9, {{u"https://p/1"_s, u"200"_s}}}},
     {}},
    {"AWatchsFirstRunFiresNothing", TableKind::PopularPins, {u"top:5"_s, u"repins+1"_s}, {{0, Flat}}, {}},
    {"ThePreviousRunIsTheLatestThatEndedDone",
     TableKind::PopularPins,
     {u"repins+10"_s},
     {{0, Flat},
      {12, {{u"https://p/1"_s, u"105"_s}}, {}, RunState::Aborted},
      {24, {{u"https://p/1"_s, u"110"_s}}}},
     {{u"repins+10"_s, u"https://p/1"_s, u"100"_s, u"110"_s}}},
    {"AnItemFiresARuleOnceARunAndARowWithoutALinkNever",
     TableKind::PopularPins,
     {u"top:3"_s, u"top:3"_s, u"repins+1"_s},
     {{0, {{u"https://p/1"_s, u"5"_s}}},
      {24,
       {{QString(), u"50"_s},
        {u"https://p/2"_s, u"40"_s},
        {u"https://p/2"_s, u"30"_s},
        {u"https://p/1"_s, u"6"_s}}}},
     {{u"top:3"_s, u"https://p/2"_s, u""_s, u"40"_s}, {u"repins+1"_s, u"https://p/1"_s, u"5"_s, u"6"_s}}},
    // Each phrase's run follows the watch's previous run of that phrase.
    {"APhrasesRunIsNotComparedWithAnotherPhrasesRun",
     TableKind::KeywordSearch,
     {u"repins+40"_s},
     {{0, {{u"https://p/1"_s, u"100"_s}}, u"cake"_s},
      {0, {{u"https://p/1"_s, u"150"_s}}, u"pie"_s},
      {24, {{u"https://p/1"_s, u"200"_s}}, u"cake"_s},
      {24, {{u"https://p/1"_s, u"160"_s}}, u"pie"_s}},
     {}},
    {"APhrasesRunFiresAgainstItsOwnPreviousRun",
     TableKind::KeywordSearch,
     {u"repins+40"_s},
     {{0, {{u"https://p/1"_s, u"100"_s}}, u"cake"_s},
      {0, {{u"https://p/1"_s, u"150"_s}}, u"pie"_s},
      {24, {{u"https://p/1"_s, u"160"_s}}, u"pie"_s},
      {24, {{u"https://p/1"_s, u"200"_s}}, u"cake"_s}},
     {{u"repins+40"_s, u"https://p/1"_s, u"100"_s, u"200"_s}}},
    {"TopPinnersBoardsCountWhereTheyHoldANumber",
     TableKind::TopPinners,
     {u"boards+2"_s},
     {{0, {{u"https://p/1"_s, u"12"_s}, {u"https://p/2"_s, u"n/a"_s}}},
      {24, {{u"https://p/1"_s, u"0015"_s}, {u"https://p/2"_s, u"40"_s}}}},
     {{u"boards+2"_s, u"https://p/1"_s, u"12"_s, u"15"_s}}},
};

INSTANTIATE_TEST_SUITE_P(Rules, AlertCheckTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<RuleCase> &rule) {
                             return std::string(rule.param.name);
                         });

TEST_P(AlertCheckTest, TheLastRunFiresExactlyTheAlertsItsCountsImply)
{
    const RuleCase &ruleCase = GetParam();
    RunSummary last;
    for (const WatchRun &run : ruleCase.runs)
        last = record(ruleCase.kind, run);
    const QList<AlertRule> rules = valueOf(AlertRules::readAll(ruleCase.rules, ruleCase.kind));
    const QDateTime now = Monday.addDays(30);
    const QList<Alert> alerts = valueOf(AlertCheck::check(*m_store->connection, rules, last, now));
    QList<Expected> fired;
    for (const Alert &alert : alerts) {
        fired.append({alert.rule, alert.item, alert.before ? alert.before->toString() : QString(),
                      alert.now.toString()});
        EXPECT_EQ(alert.watch, u"w"_s);
        EXPECT_EQ(alert.run, last.id);
        EXPECT_EQ(alert.time, now);
        EXPECT_EQ(alert.count, ruleCase.kind == TableKind::TopPinners ? u"Boards"_s : u"Repins"_s);
        EXPECT_EQ(alert.label, u"u-"_s + alert.item.section(u'/', -1) +
                                   (ruleCase.kind == TableKind::TopPinners ? u""_s : u": A pin"_s));
        EXPECT_EQ(alert.picture, u"https://i.example/x.jpg"_s);
    }
    EXPECT_EQ(fired, ruleCase.alerts);
}

TEST(AlertRulesTest, ARuleIsReadForItsWatchsKindOrRefusedNamingIt)
{
    struct Reading
    {
        TableKind kind;
        QString text;
        QString problem; // empty: it reads
    };
    const Reading readings[] = {
        {TableKind::PopularPins, u" repins+20% "_s, {}},
        {TableKind::PopularPins, u"Likes+1"_s, {}},
        {TableKind::PopularBoards, u"followers+500"_s, {}},
        {TableKind::TopPinners, u"boards+1"_s, {}},
        {TableKind::TopPinners, u"following+5%"_s, {}},
        {TableKind::KeywordSearch, u"top:10"_s, {}},
        {TableKind::PopularPins, u"spike:1.5"_s, {}},
        {TableKind::PopularPins, u"boards+1"_s,
         u"\"boards+1\" is no alert rule: a Popular Pins watch has no count \"boards\"; its counts are "
         u"comments, "
         "likes, repins."_s},
        {TableKind::PopularPins, u"shares+5%"_s, u"a Popular Pins watch has no count \"shares\""_s},
        {TableKind::PopularPins, u"repins+x"_s,
         u"\"repins+x\" is no alert rule: N is a whole number from 1 up."_s},
        {TableKind::PopularPins, u"repins+0"_s, u"N is a whole number from 1 up"_s},
        {TableKind::PopularPins, u"repins+-5"_s, u"N is a whole number from 1 up"_s},
        {TableKind::PopularPins, u"+5"_s, u"has no count \"\""_s},
        {TableKind::PopularPins, u"top:0"_s, u"N is a whole number from 1 up"_s},
        {TableKind::PopularPins, u"top:"_s, u"N is a whole number from 1 up"_s},
        {TableKind::PopularPins, u"spike:0"_s, u"K is a number above 0"_s},
        {TableKind::PopularPins, u"spike:1."_s, u"K is a number above 0"_s},
        {TableKind::PopularPins, u"spike:1e3"_s, u"K is a number above 0"_s},
        {TableKind::PopularPins, u"repins"_s,
         u"\"repins\" is no alert rule: a rule is one of COUNT+N%, COUNT+N, top:N, spike:K."_s},
        {TableKind::PopularPins, u""_s, u"a rule is one of"_s},
    };
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.text.toStdString());
        const Result<AlertRule> rule = AlertRules::read(reading.text, reading.kind);
        EXPECT_EQ(rule.has_value(), reading.problem.isEmpty()) << worded(rule).toStdString();
        if (rule) {
            EXPECT_EQ(rule->text, reading.text.trimmed()) << "kept as written";
        } else {
            EXPECT_TRUE(problemText(rule.error()).contains(reading.problem)) << worded(rule).toStdString();
        }
    }
    EXPECT_EQ(AlertRules::countWords(TableKind::TopPinners),
              (QStringList{u"followers"_s, u"following"_s, u"boards"_s, u"likes"_s, u"pins"_s}));
}

class AlertStoreTest : public ::testing::TestWithParam<TestHistory::Engine>
{
protected:
    AlertStoreTest() : m_history(GetParam()), m_store(HistoryParts::open(m_history.address())) {}

    // A run of the watch listing these items (link, picture), in this order.
    qint64 run(const QString &watch, TableKind kind = TableKind::PopularPins,
               const QList<std::pair<QString, QString>> &items = {})
    {
        HarvestQuery query;
        query.kind = kind;
        RunStart start = RunStart::of(query, u"http://127.0.0.1:1"_s, 4, Monday);
        start.watch = watch;
        const qint64 id = valueOf(m_store->writer.beginRun(start));
        const KindDescription &description = KindDescription::of(kind);
        QList<QStringList> rows;
        for (const auto &[link, picture] : items) {
            rows.append(rowOf(kind, {link, u"1"_s}));
            rows.last()[description.columnOf(u"Image")] = picture;
        }
        if (!rows.isEmpty()) {
            EXPECT_EQ(worded(m_store->writer.addRows(id, kind, 1, HistoryCells::split(description, rows))),
                      QString());
        }
        EXPECT_EQ(worded(m_store->writer.endRun(id, RunState::Done, {})), QString());
        return id;
    }

    static Alert alert(const QString &watch, qint64 run, const QString &item, int hours)
    {
        return {watch,
                run,
                u"repins+20%"_s,
                item,
                u"ann: \"quoted\" — cake"_s,
                u"Repins"_s,
                hours == 0 ? std::nullopt : std::optional(CellNumber::fromWhole(100)),
                CellNumber::parse(u"9223372036854775807"_s).value(),
                Monday.addSecs(hours * 3600),
                QString()};
    }

    TestHistory m_history;
    std::unique_ptr<HistoryParts> m_store;
};

INSTANTIATE_TEST_SUITE_P(BothEngines, AlertStoreTest,
                         ::testing::Values(TestHistory::Engine::SQLite, TestHistory::Engine::PostgreSQL),
                         engineName);

TEST_P(AlertStoreTest, AlertsAreKeptOnceARunAndRuleAndListedNewestFirst)
{
    AlertStore store(*m_store->connection);
    const qint64 cakes = run(u"cakes"_s);
    const qint64 pies = run(u"pies"_s);
    const QList<Alert> first = {alert(u"cakes"_s, cakes, u"https://p/1"_s, 0),
                                alert(u"cakes"_s, cakes, u"https://p/2"_s, 1)};
    ASSERT_EQ(worded(store.addAlerts(first)), QString());
    // The same item, rule and run again is the alert the history holds already.
    Alert again = first[0];
    again.label = u"other"_s;
    ASSERT_EQ(worded(store.addAlerts({again, alert(u"pies"_s, pies, u"https://p/1"_s, 2)})), QString());
    const QList<Alert> all = valueOf(store.alerts());
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].watch, u"pies"_s);
    EXPECT_EQ(all[1], first[1]);
    EXPECT_EQ(all[2], first[0]) << "a missing before stays missing, the largest count exact";
    EXPECT_EQ(valueOf(store.alerts(u"cakes"_s)), (QList<Alert>{first[1], first[0]}));
    EXPECT_EQ(valueOf(store.alertsOfRun(cakes)), first);
    // A deleted run takes its alerts with it.
    ASSERT_EQ(worded(m_store->writer.deleteRuns({cakes})), QString());
    EXPECT_EQ(valueOf(store.alerts()).size(), 1);
}

TEST_P(AlertStoreTest, AnAlertIsReadWithThePictureItsRunRecordedForTheItemAndPrintedWithout)
{
    AlertStore store(*m_store->connection);
    run(u"cakes"_s, TableKind::PopularPins, {{u"https://p/1"_s, u"https://i.example/1-before.jpg"_s}});
    const qint64 cakes = run(u"cakes"_s, TableKind::PopularPins,
                             {{u"https://p/1"_s, u"https://i.example/1.jpg"_s},
                              {u"https://p/2"_s, u"https://i.example/2.jpg"_s},
                              {u"https://p/2"_s, u"https://i.example/2-listed-again.jpg"_s},
                              {u"https://p/3"_s, QString()}});
    // Another kind's item of the same address is another item.
    const qint64 pinners =
        run(u"pinners"_s, TableKind::TopPinners, {{u"https://p/1"_s, u"https://i.example/pinner.jpg"_s}});
    ASSERT_EQ(
        worded(store.addAlerts(
            {alert(u"cakes"_s, cakes, u"https://p/1"_s, 0), alert(u"cakes"_s, cakes, u"https://p/2"_s, 1),
             alert(u"cakes"_s, cakes, u"https://p/3"_s, 2), alert(u"cakes"_s, cakes, u"https://p/9"_s, 3),
             alert(u"pinners"_s, pinners, u"https://p/1"_s, 4)})),
        QString());

    const QList<Alert> all = valueOf(store.alerts());
    QStringList pictures;
    for (const Alert &alert : all)
        pictures.append(alert.item + u' ' + alert.picture);
    EXPECT_EQ(pictures, (QStringList{u"https://p/1 https://i.example/pinner.jpg"_s, u"https://p/9 "_s,
                                     u"https://p/3 "_s, u"https://p/2 https://i.example/2.jpg"_s,
                                     u"https://p/1 https://i.example/1.jpg"_s}))
        << "the run's first listing of the item, once; none for an item the run did not list";
    EXPECT_EQ(valueOf(store.alertsOfRun(cakes)).at(1).picture, u"https://i.example/2.jpg"_s);
    EXPECT_EQ(valueOf(store.alerts(u"pinners"_s)), all.mid(0, 1));
    EXPECT_FALSE(AlertJson::array(all).contains("i.example")) << "the printed alerts carry no picture";
}

TEST_P(AlertStoreTest, AFailedDeliveryIsKeptForItsRunnerUntilItGoes)
{
    AlertStore store(*m_store->connection);
    const qint64 first = run(u"cakes"_s);
    const qint64 second = run(u"cakes"_s);
    const AlertStore::FailedDelivery webhook{
        u"cakes"_s, first, u"webhook"_s, u"ann@laptop"_s, u"The webhook at hooks.example answered 500."_s,
        Monday};
    AlertStore::FailedDelivery mail = webhook;
    mail.run = second;
    mail.channel = u"mail"_s;
    AlertStore::FailedDelivery others = webhook;
    others.runner = u"bob@desk"_s;
    for (const AlertStore::FailedDelivery &failed : {mail, webhook, others})
        ASSERT_EQ(worded(store.keepFailedDelivery(failed)), QString());
    EXPECT_EQ(valueOf(store.failedDeliveries(u"cakes"_s, u"ann@laptop"_s)),
              (QList<AlertStore::FailedDelivery>{webhook, mail}));
    // Failing again keeps the latest reason and time, once.
    AlertStore::FailedDelivery later = webhook;
    later.reason = u"The webhook at hooks.example did not answer within 10 s."_s;
    later.failed = Monday.addDays(1);
    ASSERT_EQ(worded(store.keepFailedDelivery(later)), QString());
    EXPECT_EQ(valueOf(store.failedDeliveries(u"cakes"_s, u"ann@laptop"_s)),
              (QList<AlertStore::FailedDelivery>{later, mail}));
    ASSERT_EQ(worded(store.forgetFailedDelivery(later)), QString());
    EXPECT_EQ(valueOf(store.failedDeliveries(u"cakes"_s, u"ann@laptop"_s)),
              QList<AlertStore::FailedDelivery>{mail});
    EXPECT_EQ(valueOf(store.failedDeliveries(u"cakes"_s, u"bob@desk"_s)),
              QList<AlertStore::FailedDelivery>{others});
    EXPECT_TRUE(valueOf(store.failedDeliveries(u"pies"_s, u"ann@laptop"_s)).isEmpty());
}

} // namespace
