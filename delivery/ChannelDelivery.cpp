#include "ChannelDelivery.h"

#include "DesktopChannel.h"
#include "MailChannel.h"
#include "WebhookChannel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ChannelDelivery::ChannelDelivery(const AlertSettings &settings, const DeliveryEnvironment &environment)
{
    if (settings.desktop.value_or(DesktopChannel::busPresent(environment.busAddress)))
        m_channels.push_back(std::make_unique<DesktopChannel>(environment.busAddress, environment.timeout));
    if (!settings.webhook.isEmpty())
        m_channels.push_back(
            std::make_unique<WebhookChannel>(settings.webhook, environment.proxy, environment.timeout));
    if (settings.wantsMail())
        m_channels.push_back(std::make_unique<MailChannel>(settings, environment));
}

ChannelDelivery::~ChannelDelivery() = default;

QList<AlertChannel> ChannelDelivery::channels() const
{
    QList<AlertChannel> configured;
    for (const auto &channel : m_channels)
        configured.append(channel->channel());
    return configured;
}

RunDelivery ChannelDelivery::deliver(const RunAlerts &run, const QList<AlertChannel> &through)
{
    RunDelivery delivery{run.watch, run.run, {}};
    const std::optional<AlertMessage> message = AlertMessage::of(run);
    if (!message)
        return delivery;
    for (const AlertChannel wanted : through) {
        const auto found = std::find_if(m_channels.begin(), m_channels.end(), [wanted](const auto &channel) {
            return channel->channel() == wanted;
        });
        if (found == m_channels.end())
            delivery.outcomes.append(
                {wanted, ChannelOutcome::End::Skipped,
                 AlertChannelDescription::of(wanted).caption + u" is not configured."_s});
        else
            delivery.outcomes.append((*found)->send(run, *message));
    }
    return delivery;
}

RunAlerts testRunAlerts(const QDateTime &now)
{
    Alert alert;
    alert.watch = u"a test of Vantorel's alerts"_s;
    alert.rule = u"repins+20%"_s;
    alert.item = u"https://www.pinterest.com/pin/1/"_s;
    alert.label = u"Vantorel: a test alert, nothing rose"_s;
    alert.count = u"Repins"_s;
    alert.before = CellNumber::fromWhole(100);
    alert.now = CellNumber::fromWhole(150);
    alert.time = now;
    return {alert.watch, 0, {alert}};
}
