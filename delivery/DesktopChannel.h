#pragma once

#include "DeliveryChannel.h"

#include <QString>

#include <chrono>

class QDBusError;

// A freedesktop notification (org.freedesktop.Notifications) on the session bus, or the bus at
// busAddress: the summary as its title, the short body as its text. No bus, or no notification
// service on it, skips the notification; it is not a failure.
class DesktopChannel : public DeliveryChannel
{
public:
    DesktopChannel(QString busAddress, std::chrono::milliseconds timeout);

    // Whether the bus is there to be used.
    static bool busPresent(const QString &busAddress);

    AlertChannel channel() const override { return AlertChannel::Desktop; }
    ChannelOutcome send(const RunAlerts &run, const AlertMessage &message,
                        const AlertAttachment *attachment) override;

private:
    ChannelOutcome refused(const QDBusError &error) const;

    QString m_busAddress;
    std::chrono::milliseconds m_timeout;
};
