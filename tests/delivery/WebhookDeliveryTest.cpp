/*
 * Posts the alerts of made-up runs to HTTP servers on this machine and checks both the outcome
 * that ChannelDelivery reports and the request that arrived. The Webhook class keeps each body
 * before it answers with the status it is set to, so a refused message can be examined like an
 * accepted one. deliverToWebhook() covers a single attempt, while the retry test keeps one
 * ChannelDelivery and passes the failed channels of the first attempt to the second.
 */
#include "ChannelDelivery.h"
#include "DeliveryTesting.h"
#include "LocalHttpServer.h"
#include "TinyProxy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>

using namespace DeliveryTesting;

namespace {

// Part of each address used here, so that any failure reason quoting the address would contain it.
const QString token = u"T0KEN-b7e1c9"_s;

// A webhook of the test's own: what it received, and the status it answers with.
class Webhook
{
public:
    explicit Webhook(int status = 200)
    {
        m_status = status;
        m_server.routes().Post("/hooks/" + token.toStdString(),
                               [this](const httplib::Request &request, httplib::Response &response) {
                                   // The handler runs on a thread of the server, while the test
                                   // reads the same members through the getters.
                                   std::lock_guard lock(m_mutex);
                                   m_bodies.push_back(request.body);
                                   m_contentType = request.get_header_value("Content-Type");
                                   response.status = m_status;
                               });
    }

    QString address() const { return m_server.url(u"/hooks/"_s + token); }
    void answer(int status) { m_status = status; }
    std::vector<std::string> bodies() const
    {
        std::lock_guard lock(m_mutex);
        return m_bodies;
    }
    std::string contentType() const
    {
        std::lock_guard lock(m_mutex);
        return m_contentType;
    }
    const LocalHttpServer &server() const { return m_server; }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_bodies;
    std::string m_contentType;
    // Atomic because answer() may change it while the server's thread reads it.
    std::atomic<int> m_status;
    // Last, so that it is destroyed before the members its handler writes to.
    LocalHttpServer m_server;
};

// Makes the webhook the one configured channel and tries it once. By default the environment is
// the plain one for tests.
RunDelivery deliverToWebhook(const QString &address, const RunAlerts &run,
                             const DeliveryEnvironment &environment = testEnvironment())
{
    AlertSettings settings = noChannels();
    settings.webhook = address;
    ChannelDelivery delivery(settings, environment);
    return delivery.deliver(run, delivery.channels());
}

// Twelve alerts are more than the message text lists, so a body built from that shortened list
// would fail here.
TEST(WebhookDeliveryTest, AWebhookReceivesTheSummaryAndEveryAlertOfTheRun)
{
    Webhook webhook;
    const RunAlerts run = runOf(12);
    const RunDelivery delivered = deliverToWebhook(webhook.address(), run);

    EXPECT_EQ(delivered.watch, u"Cakes"_s);
    EXPECT_EQ(delivered.run, 42);
    ASSERT_EQ(delivered.outcomes,
              (QList<ChannelOutcome>{{AlertChannel::Webhook, ChannelOutcome::End::Delivered, {}}}));
    ASSERT_EQ(webhook.bodies().size(), 1U);
    EXPECT_EQ(webhook.contentType(), "application/json");
    QJsonParseError error;
    const QJsonObject body =
        QJsonDocument::fromJson(QByteArray::fromStdString(webhook.bodies().front()), &error).object();
    // Checked before the values are read, because a body that does not parse gives an empty object
    // and would fail below without saying why.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(body.value(u"text"_s).toString(), u"12 alerts for Cakes"_s);
    EXPECT_EQ(body.value(u"watch"_s).toString(), u"Cakes"_s);
    EXPECT_EQ(body.value(u"run"_s).toInteger(), 42);
    // All of them, not the ten of the message, as watch alerts --json prints them.
    EXPECT_EQ(body.value(u"alerts"_s).toArray(),
              QJsonDocument::fromJson(AlertJson::array(run.alerts)).array());
}

TEST(WebhookDeliveryTest, TheWebhookTakesTheHarvestsProxy)
{
    TinyProxy proxy;
    ASSERT_TRUE(proxy.start()) << proxy.error().toStdString();
    Webhook webhook;
    DeliveryEnvironment environment = testEnvironment();
    // The parsed value is used without a check, which relies on the address of a proxy that has
    // started.
    environment.proxy = *ProxySetting::parse(proxy.address());

    const RunDelivery delivered = deliverToWebhook(webhook.address(), runOf(1), environment);

    ASSERT_EQ(delivered.outcomes.size(), 1);
    EXPECT_EQ(delivered.outcomes.front().end, ChannelOutcome::End::Delivered)
        << delivered.outcomes.front().reason.toStdString();
    // A request line with the whole address is the form used towards a proxy. Seeing it once in
    // the proxy's list shows that the message did not go straight to the webhook.
    EXPECT_EQ(proxy.requests(), QStringList{u"POST "_s + webhook.address() + u" HTTP/1.1"_s});
    EXPECT_EQ(webhook.bodies().size(), 1U);
}

// Covers answers with an error status, servers that cannot be reached or stay silent, and
// addresses that are refused for their form.
TEST(WebhookDeliveryTest, AWebhookThatFailsIsAFailureWithItsReasonAndNeverItsToken)
{
    Webhook notFound(404);
    Webhook broken(500);
    LocalHttpServer silent;
    // Takes a POST to any path and holds it without answering, so the client has to give up by
    // itself.
    silent.routes().Post(
        ".*", [&silent](const httplib::Request &, httplib::Response &) { silent.holdUntilShutdown(); });
    const QString away = u"http://127.0.0.1:%1/hooks/"_s.arg(closedPort()) + token;
    struct Case
    {
        QString name;
        QString address;
        // Without a value the case keeps the proxy setting of the test environment.
        std::optional<ProxySetting> proxy;
        QString reason;
    };
    // The proxy case points at a webhook that would answer 500, so a reason that names the proxy
    // shows it was not bypassed. The last two addresses fail for what they are: plain http to
    // another host, and no scheme at all.
    const QList<Case> cases = {
        {u"4xx"_s, notFound.address(), {}, u"The webhook at 127.0.0.1 answered 404."_s},
        {u"5xx"_s, broken.address(), {}, u"The webhook at 127.0.0.1 answered 500."_s},
        {u"server away"_s, away, {}, u"The webhook at 127.0.0.1 could not be reached: "_s},
        {u"never answers"_s,
         silent.url(u"/hooks/"_s + token),
         {},
         u"The webhook at 127.0.0.1 did not answer within 0.5 s."_s},
        {u"proxy away"_s, broken.address(), ProxySetting::parse(u"http://127.0.0.1:%1"_s.arg(closedPort())),
         u"The webhook at 127.0.0.1 could not be reached through the proxy http://127.0.0.1:"_s},
        {u"plain http to another machine"_s,
         u"http://hooks.example/services/"_s + token,
         {},
         u"The webhook at hooks.example must be an https address: http goes only to this machine."_s},
        {u"no address"_s, u"hooks.example/"_s + token, {}, u"The webhook is not an http(s) address."_s},
    };
    for (const Case &c : cases) {
        DeliveryEnvironment environment = testEnvironment();
        // The 0.5 s in the reason for the silent server comes from this value.
        environment.timeout = std::chrono::milliseconds(500);
        if (c.proxy)
            environment.proxy = *c.proxy;
        const RunDelivery delivered = deliverToWebhook(c.address, runOf(3), environment);
        ASSERT_EQ(delivered.outcomes.size(), 1) << c.name.toStdString();
        const ChannelOutcome &outcome = delivered.outcomes.front();
        EXPECT_EQ(outcome.end, ChannelOutcome::End::Failed) << c.name.toStdString();
        // Only the beginning is compared, since a reason may go on with a port or an error text
        // that differs between machines.
        EXPECT_TRUE(outcome.reason.startsWith(c.reason))
            << c.name.toStdString() << ": " << outcome.reason.toStdString();
        EXPECT_FALSE(outcome.reason.contains(token)) << outcome.reason.toStdString();
        // This list is what a caller passes to deliver() for another try.
        EXPECT_EQ(delivered.failedChannels(), QList<AlertChannel>{AlertChannel::Webhook});
    }
}

TEST(WebhookDeliveryTest, ARunWithoutAlertsSendsNothing)
{
    Webhook webhook;
    // No outcome at all, not a skipped one, and the server must not have seen a request of any
    // kind.
    EXPECT_TRUE(deliverToWebhook(webhook.address(), runOf(0)).outcomes.isEmpty());
    EXPECT_TRUE(webhook.server().requests().empty());
}

TEST(WebhookDeliveryTest, AFailedChannelIsTriedAgainAloneWithTheRunsAlerts)
{
    Webhook webhook(503);
    AlertSettings settings = noChannels();
    settings.webhook = webhook.address();
    ChannelDelivery delivery(settings, testEnvironment());
    const RunAlerts run = runOf(2);

    const RunDelivery first = delivery.deliver(run, delivery.channels());
    ASSERT_EQ(first.failedChannels(), QList<AlertChannel>{AlertChannel::Webhook});
    webhook.answer(200);
    // Tries the channels that failed and no others, with the same run, so a channel that had
    // succeeded would not get its message twice.
    const RunDelivery again = delivery.deliver(run, first.failedChannels());

    EXPECT_EQ(again.outcomes,
              (QList<ChannelOutcome>{{AlertChannel::Webhook, ChannelOutcome::End::Delivered, {}}}));
    EXPECT_EQ(webhook.bodies().size(), 2U);
    // A retry sends the same bytes again, so nothing in the body may depend on the time or the
    // number of the attempt.
    EXPECT_EQ(webhook.bodies().front(), webhook.bodies().back());
    // A channel that is not configured is skipped, not failed: nothing to try again.
    const RunDelivery unconfigured = delivery.deliver(run, {AlertChannel::Mail});
    EXPECT_EQ(unconfigured.outcomes, (QList<ChannelOutcome>{{AlertChannel::Mail, ChannelOutcome::End::Skipped,
                                                             u"E-mail is not configured."_s}}));
    // Still two: asking for mail alone must not reach the configured webhook.
    EXPECT_EQ(webhook.bodies().size(), 2U);
}

} // namespace
