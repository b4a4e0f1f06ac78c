/*
 * Delivers runs of alerts to the desktop channel over private session buses and checks both the
 * reported outcome and what the notification service received. Each test starts a DesktopSession
 * first, because its bus address exists only after start(), then builds a ChannelDelivery on that
 * address and passes the delivery's own channels() back to deliver(). A bus without a notification
 * service, or no bus, must end as skipped with a reason.
 */
#include "AlertMessage.h"
#include "ChannelDelivery.h"
#include "DeliveryTesting.h"
#include "DesktopSession.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace DeliveryTesting;

namespace {

// An empty optional leaves the choice to the delivery, which then goes by whether there is a
// session bus.
AlertSettings desktopOnly(std::optional<bool> desktop)
{
    AlertSettings settings;
    settings.desktop = desktop;
    return settings;
}

DeliveryEnvironment onBus(const QString &address)
{
    DeliveryEnvironment environment = testEnvironment();
    environment.busAddress = address;
    return environment;
}

// dunst's history wraps each value in an object, as in {"summary": {"data": "..."}}. A missing
// name yields an empty string, not an error.
QString field(const QJsonObject &notification, const QString &name)
{
    return notification.value(name).toObject().value(u"data"_s).toString();
}

TEST(DesktopDeliveryTest, ANotificationIsShownByDunstWithTheSummaryAsItsTitle)
{
    DesktopSession session(DesktopSession::Notifications::Dunst);
    ASSERT_TRUE(session.start()) << session.error().toStdString();
    const RunAlerts run = runOf(12);
    ChannelDelivery delivery(desktopOnly(true), onBus(session.busAddress()));

    const RunDelivery delivered = delivery.deliver(run, delivery.channels());

    EXPECT_EQ(delivered.outcomes,
              (QList<ChannelOutcome>{{AlertChannel::Desktop, ChannelOutcome::End::Delivered, {}}}));
    // The twelve alerts must arrive as one notification. The size is asserted before at(0), which
    // needs an element.
    const QJsonArray shown = session.history();
    ASSERT_EQ(shown.size(), 1);
    const QJsonObject notification = shown.at(0).toObject();
    EXPECT_EQ(field(notification, u"appname"_s), u"Vantorel"_s);
    EXPECT_EQ(field(notification, u"summary"_s), u"12 alerts for Cakes"_s);
    // dunst reads markup in a body: the labels' "<" and "&" go escaped, and it shows them as text.
    EXPECT_EQ(field(notification, u"body"_s), AlertMessage::of(run)->shortBody().toHtmlEscaped());
}

TEST(DesktopDeliveryTest, WithoutANotificationServiceTheNotificationIsSkipped)
{
    DesktopSession session(DesktopSession::Notifications::None);
    ASSERT_TRUE(session.start()) << session.error().toStdString();
    ChannelDelivery delivery(desktopOnly(true), onBus(session.busAddress()));

    const RunDelivery delivered = delivery.deliver(runOf(1), delivery.channels());

    EXPECT_EQ(delivered.outcomes,
              (QList<ChannelOutcome>{{AlertChannel::Desktop, ChannelOutcome::End::Skipped,
                                      u"No notification service runs on the session bus."_s}}));
    // Skipped is not failed, so the channel must not be listed among the failed ones.
    EXPECT_TRUE(delivered.failedChannels().isEmpty());
}

TEST(DesktopDeliveryTest, DesktopIsOnByDefaultWhereASessionBusIs)
{
    DesktopSession session(DesktopSession::Notifications::None);
    ASSERT_TRUE(session.start()) << session.error().toStdString();
    const QString noBus = testEnvironment().busAddress;
    struct Case
    {
        std::optional<bool> desktop;
        QString bus;
        bool configured;
    };
    // Unset follows the bus, while an explicit true or false wins over it. With true and no bus
    // the channel is still configured, and the delivery below reports why it was skipped.
    const QList<Case> cases = {
        {std::nullopt, session.busAddress(), true},
        {std::nullopt, noBus, false},
        {true, noBus, true},
        {false, session.busAddress(), false},
    };
    for (const Case &c : cases) {
        const ChannelDelivery delivery(desktopOnly(c.desktop), onBus(c.bus));
        EXPECT_EQ(delivery.channels().contains(AlertChannel::Desktop), c.configured) << c.bus.toStdString();
    }
    ChannelDelivery withoutBus(desktopOnly(true), onBus(noBus));
    EXPECT_EQ(withoutBus.deliver(runOf(1), withoutBus.channels()).outcomes,
              (QList<ChannelOutcome>{{AlertChannel::Desktop, ChannelOutcome::End::Skipped,
                                      u"There is no session bus for a desktop notification."_s}}));
}

} // namespace
