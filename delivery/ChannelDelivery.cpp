/*
 * Builds one channel object for each way out that the settings ask for, and sends a run's message
 * through those the caller names. deliver() turns the run into a message and hands it to the
 * channels one after the other. They share one report, which sendThrough makes on first need and
 * deliver() keeps until the last channel is done.
 */
#include "ChannelDelivery.h"

#include "DesktopChannel.h"
#include "MailChannel.h"
#include "WebhookChannel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Without AttachReport the maker is dropped here, so that sendThrough needs to test only m_report.
ChannelDelivery::ChannelDelivery(const AlertSettings &settings, const DeliveryEnvironment &environment,
                                 AttachmentMaker report)
    : m_report(settings.attachReport ? std::move(report) : AttachmentMaker())
{
    // A desktop setting of true keeps the channel even without a bus; its send() then reports the
    // message as skipped.
    if (settings.desktop.value_or(DesktopChannel::busPresent(environment.busAddress)))
        m_channels.push_back(std::make_unique<DesktopChannel>(environment.busAddress, environment.timeout));
    if (!settings.webhook.isEmpty())
        m_channels.push_back(
            std::make_unique<WebhookChannel>(settings.webhook, environment.proxy, environment.timeout));
    if (settings.wantsMail())
        m_channels.push_back(std::make_unique<MailChannel>(settings, environment));
}

// Defined here because the header only declares DeliveryChannel, and destroying the unique_ptrs
// needs the complete type.
ChannelDelivery::~ChannelDelivery() = default;

QList<AlertChannel> ChannelDelivery::channels() const
{
    QList<AlertChannel> configured;
    for (const auto &channel : m_channels)
        configured.append(channel->channel());
    return configured;
}

ChannelOutcome ChannelDelivery::sendThrough(DeliveryChannel &channel, const RunAlerts &run,
                                            const AlertMessage &message,
                                            std::optional<tl::expected<AlertAttachment, QString>> &report)
{
    if (!m_report || !channel.carriesAttachment())
        return channel.send(run, message, nullptr);
    // The outer optional says whether making the report was tried. A failed try fills it too, so
    // the next channel does not try again for the same message.
    if (!report)
        report = m_report(run.run);
    // *report is the expected and **report the attachment in it. The pointer stays valid during
    // the call, as deliver() owns the report.
    ChannelOutcome outcome = channel.send(run, message, *report ? &**report : nullptr);
    // Only a delivered message gets the note; a skipped or failed one keeps its own reason alone.
    if (!*report && outcome.end == ChannelOutcome::End::Delivered)
        outcome.note = u"went without the run's report: "_s + report->error();
    return outcome;
}

RunDelivery ChannelDelivery::deliver(const RunAlerts &run, const QList<AlertChannel> &through)
{
    RunDelivery delivery{run.watch, run.run, {}};
    const std::optional<AlertMessage> message = AlertMessage::of(run);
    if (!message)
        return delivery;
    // Made when the first channel that carries it is reached: its reason, or the report.
    std::optional<tl::expected<AlertAttachment, QString>> report;
    // Outcomes follow the order of through, one for each entry, whether or not that channel is
    // configured.
    for (const AlertChannel wanted : through) {
        const auto found = std::find_if(m_channels.begin(), m_channels.end(), [wanted](const auto &channel) {
            return channel->channel() == wanted;
        });
        if (found == m_channels.end())
            delivery.outcomes.append(
                {wanted, ChannelOutcome::End::Skipped,
                 AlertChannelDescription::of(wanted).caption + u" is not configured."_s});
        else
            delivery.outcomes.append(sendThrough(**found, run, *message, report));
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
    // From 100 to 150 is a rise of 50 %, above the 20 % that the rule names.
    alert.before = CellNumber::fromWhole(100);
    alert.now = CellNumber::fromWhole(150);
    alert.time = now;
    return {alert.watch, 0, {alert}};
}
