#pragma once

#include "DeliveryChannel.h"

#include "ProxySetting.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// A JSON POST to a chat's webhook: {"text": the summary, "watch", "run", "alerts": every alert of
// the run}, through the harvest's proxy rule. The address carries the webhook's token: a reason
// names its host alone.
class WebhookChannel : public DeliveryChannel
{
public:
    WebhookChannel(QString address, ProxySetting proxy, std::chrono::milliseconds timeout);

    // The body posted for the run.
    static QByteArray body(const RunAlerts &run, const AlertMessage &message);

    AlertChannel channel() const override { return AlertChannel::Webhook; }
    ChannelOutcome send(const RunAlerts &run, const AlertMessage &message,
                        const AlertAttachment *attachment) override;

private:
    QString m_address;
    ProxySetting m_proxy;
    std::chrono::milliseconds m_timeout;
};
