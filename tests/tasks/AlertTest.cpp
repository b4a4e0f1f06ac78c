/*
 * Checks how alerts are turned into text: the JSON array, the message with its summary, bodies and
 * single lines, and the record of which delivery channels failed. Most tests build their alerts
 * with alertOf, which fixes everything but the label and the two counts, so an expected string can
 * be worked out by hand. Message tests hand a run's alerts to AlertMessage::of and then read the
 * ranked list, the summary and both bodies. The cases sit on edges: no earlier count, a rise from
 * 0, ties, ten against eleven alerts, and counts at the ends of 64 bits.
 */
#include "Alert.h"
#include "AlertDelivery.h"
#include "AlertMessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An empty before makes the alert one for a new item. The label also ends the item address, so
// "item0" gives ".../pin/item0/", which the body test expects as a last line.
Alert alertOf(const QString &label, std::optional<qint64> before, qint64 now)
{
    Alert alert;
    alert.watch = u"Cakes"_s;
    alert.run = 42;
    alert.rule = u"repins+20%"_s;
    alert.item = u"https://www.pinterest.com/pin/"_s + label + u'/';
    alert.label = label;
    alert.count = u"Repins"_s;
    if (before)
        alert.before = CellNumber::fromWhole(*before);
    alert.now = CellNumber::fromWhole(now);
    // The offset is in seconds: 10:00:05 at 7200 s ahead is 08:00:05 UTC, so a writer that forgot
    // to convert would show up in the time field.
    alert.time = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 5), QTimeZone(7200));
    return alert;
}

QStringList labelsOf(const QList<Alert> &alerts)
{
    QStringList labels;
    for (const Alert &alert : alerts)
        labels.append(alert.label);
    return labels;
}

TEST(AlertJsonTest, AnArrayHoldsEveryFieldAsAlertsJsonPrintsIt)
{
    // Quote, backslash, non-ASCII letters and a line break each have to survive the trip through
    // JSON, in the label and also in the item, which contains it.
    Alert quoted = alertOf(u"ann: \"Cake\" \\ ünïcode\n"_s, 100, 150);
    // The largest signed 64-bit number; a count that passed through a double would come out as
    // another number.
    Alert newcomer = alertOf(u"bob"_s, std::nullopt, 9223372036854775807);
    newcomer.rule = u"top:10"_s;
    const QByteArray json = AlertJson::array({quoted, newcomer});

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    const QJsonArray array = document.array();
    ASSERT_EQ(array.size(), 2);
    const QJsonObject first = array.at(0).toObject();
    // The number of keys is checked too, so a field added to the output fails here until the test
    // covers it.
    EXPECT_EQ(first.keys().size(), 9);
    EXPECT_EQ(first.value(u"watch"_s).toString(), u"Cakes"_s);
    EXPECT_EQ(first.value(u"run"_s).toInteger(), 42);
    EXPECT_EQ(first.value(u"rule"_s).toString(), u"repins+20%"_s);
    EXPECT_EQ(first.value(u"item"_s).toString(), quoted.item);
    EXPECT_EQ(first.value(u"label"_s).toString(), quoted.label);
    EXPECT_EQ(first.value(u"count"_s).toString(), u"Repins"_s);
    EXPECT_EQ(first.value(u"before"_s).toInteger(), 100);
    EXPECT_EQ(first.value(u"now"_s).toInteger(), 150);
    // 12:00:05 two hours ahead of UTC.
    EXPECT_EQ(first.value(u"time"_s).toString(), u"2024-05-01T08:00:05Z"_s);
    EXPECT_TRUE(array.at(1).toObject().value(u"before"_s).isNull());
    // The keys in the documented order, and a count beyond 2^53 exactly as it is.
    EXPECT_TRUE(json.startsWith(R"([{"watch":"Cakes","run":42,"rule":"repins+20%","item":)"))
        << json.constData();
    EXPECT_TRUE(json.contains(R"("before":null,"now":9223372036854775807,)")) << json.constData();
    EXPECT_EQ(AlertJson::array({}), "[]");
}

TEST(AlertMessageTest, ARunWithoutAlertsHasNoMessage)
{
    EXPECT_FALSE(AlertMessage::of(RunAlerts{u"Cakes"_s, 42, {}}));
}

TEST(AlertMessageTest, TheStrongestComeFirstByRelativeThenAbsoluteRise)
{
    // New items and rises from 0 before any relative rise; equal relative rises by absolute rise;
    // equal in both, in the order given.
    const QList<Alert> alerts = {
        alertOf(u"tenPercent"_s, 1000, 1100),    alertOf(u"doubledSmall"_s, 10, 20),
        alertOf(u"doubledLarge"_s, 500, 1000),   alertOf(u"newSmall"_s, std::nullopt, 5),
        alertOf(u"fromZero"_s, 0, 50),           alertOf(u"newLarge"_s, std::nullopt, 500),
        alertOf(u"tenPercentToo"_s, 1000, 1100),
    };
    const std::optional<AlertMessage> message = AlertMessage::of({u"Cakes"_s, 42, alerts});
    ASSERT_TRUE(message);
    // The first three have no finite relative rise and rank by 500, 50 and 5; then come the two
    // doublings, by 500 and 10; then the 10% pair.
    EXPECT_EQ(labelsOf(message->strongest),
              (QStringList{u"newLarge"_s, u"fromZero"_s, u"newSmall"_s, u"doubledLarge"_s, u"doubledSmall"_s,
                           u"tenPercent"_s, u"tenPercentToo"_s}));
    EXPECT_EQ(message->summary, u"7 alerts for Cakes"_s);
    // Seven alerts fit within the ten that are listed, so nothing is left to count.
    EXPECT_EQ(message->more, 0);
}

TEST(AlertMessageTest, TheBodyListsTheTenStrongestAndCountsTheRest)
{
    struct Case
    {
        int alerts;
        QString summary;
        qsizetype listed;
        QString lastLine;
    };
    // The last line tells the two shapes apart: up to ten alerts it is the indented address of the
    // weakest one, beyond ten it counts the rest, with "alert" in the singular for exactly one.
    const QList<Case> cases = {
        {1, u"1 alert for Cakes"_s, 1, u"  https://www.pinterest.com/pin/item0/"_s},
        {10, u"10 alerts for Cakes"_s, 10, u"  https://www.pinterest.com/pin/item9/"_s},
        {11, u"11 alerts for Cakes"_s, 10, u"and 1 more alert."_s},
        {25, u"25 alerts for Cakes"_s, 10, u"and 15 more alerts."_s},
    };
    for (const Case &c : cases) {
        QList<Alert> alerts;
        // Item i rises by 100 - i, from +100 for item0 to +76 for item24, so the ranking has no
        // ties and equals the order of creation.
        for (int i = 0; i < c.alerts; ++i)
            alerts.append(alertOf(u"item%1"_s.arg(i), 100, 200 - i)); // the first rose most
        const std::optional<AlertMessage> message = AlertMessage::of({u"Cakes"_s, 42, alerts});
        ASSERT_TRUE(message);
        EXPECT_EQ(message->summary, c.summary);
        EXPECT_EQ(message->strongest.size(), c.listed);
        const QStringList lines = message->body().split(u'\n');
        EXPECT_EQ(lines.constFirst(), u"item0: Repins 100 → 200 (+100, +100%), repins+20%"_s);
        EXPECT_EQ(lines.constLast(), c.lastLine) << c.alerts;
        // Two lines for each listed alert, its change and its address, plus one for the rest: 11
        // alerts give 2 * 10 + 1 = 21 lines.
        EXPECT_EQ(lines.size(), 2 * c.listed + (c.alerts > 10 ? 1 : 0));
        // The short body has one line for each listed alert, so 11 alerts give 10 + 1 = 11 lines.
        EXPECT_EQ(message->shortBody().split(u'\n').size(), c.listed + (c.alerts > 10 ? 1 : 0));
    }
}

TEST(AlertMessageTest, ALineShowsTheChangeAsTheCountsAllowIt)
{
    struct Case
    {
        std::optional<CellNumber> before;
        CellNumber now;
        QString line;
    };
    // A percentage needs an earlier count other than 0, so the new item and the rise from 0 show
    // none. The smallest 64-bit number is written as a subtraction because its digits alone do not
    // fit a signed literal. Its distance to the largest is 2^64 - 1, which as a double becomes
    // 2^64 and prints as 18446744073709552000.
    const QList<Case> cases = {
        {CellNumber::fromWhole(100), CellNumber::fromWhole(150), u"x: Repins 100 → 150 (+50, +50%), r"_s},
        {std::nullopt, CellNumber::fromWhole(150), u"x: Repins 150 (new), r"_s},
        {CellNumber::fromWhole(0), CellNumber::fromWhole(7), u"x: Repins 0 → 7 (+7), r"_s},
        // Beyond 64 bits the difference is the nearest double.
        {CellNumber::fromWhole(-9223372036854775807 - 1), CellNumber::fromWhole(9223372036854775807),
         u"x: Repins -9223372036854775808 → 9223372036854775807 (+18446744073709552000), r"_s},
        {CellNumber::fromDouble(1.5), CellNumber::fromWhole(3), u"x: Repins 1.5 → 3 (+1.5, +100%), r"_s},
    };
    for (const Case &c : cases) {
        // Filled by hand, since alertOf takes whole counts only and one case starts from 1.5.
        Alert alert;
        alert.label = u"x"_s;
        alert.count = u"Repins"_s;
        alert.rule = u"r"_s;
        alert.before = c.before;
        alert.now = c.now;
        EXPECT_EQ(alertLine(alert), c.line);
    }
}

TEST(AlertMessageTest, AWatchNameCannotBreakTheSummaryLine)
{
    const std::optional<AlertMessage> message =
        AlertMessage::of({u"Cakes\r\nBcc: x@y %1"_s, 42, {alertOf(u"a"_s, 1, 2)}});
    ASSERT_TRUE(message);
    // The line break of two characters becomes a single space, and a "%1" in the name stays as
    // text instead of being taken for a placeholder.
    EXPECT_EQ(message->summary, u"1 alert for Cakes Bcc: x@y %1"_s);
}

TEST(RunDeliveryTest, TheFailedChannelsAreWhatToTryAgain)
{
    // One channel for each outcome: a skipped one is not reported as failed, though it carries a
    // reason as the failed one does.
    const RunDelivery delivery{u"Cakes"_s,
                               42,
                               {{AlertChannel::Desktop, ChannelOutcome::End::Skipped, u"no bus"_s},
                                {AlertChannel::Webhook, ChannelOutcome::End::Failed, u"answered 500"_s},
                                {AlertChannel::Mail, ChannelOutcome::End::Delivered, {}}}};
    EXPECT_EQ(delivery.failedChannels(), QList<AlertChannel>{AlertChannel::Webhook});
    // Each word in the table has to lead back to its own channel, so two rows sharing a word would
    // fail here; an unknown word gives no channel.
    for (const AlertChannelDescription &row : AlertChannelDescription::all())
        EXPECT_EQ(AlertChannelDescription::fromWord(row.word), row.channel);
    EXPECT_FALSE(AlertChannelDescription::fromWord(u"pager"_s));
}

} // namespace
