#pragma once

#include "AlertDelivery.h"
#include "AlertSettings.h"
#include "DeliveryEnvironment.h"

#include <memory>
#include <vector>

class DeliveryChannel;

// The delivery the front ends hand to the watch runner: the channels of the user's [ALERTS]
// settings, in the order of AlertChannelDescription::all(). Each channel is tried on its own, so
// that one that fails never keeps a message from the others.
class ChannelDelivery : public AlertDelivery
{
public:
    ChannelDelivery(const AlertSettings &settings, const DeliveryEnvironment &environment);
    ~ChannelDelivery() override;

    QList<AlertChannel> channels() const override;
    RunDelivery deliver(const RunAlerts &run, const QList<AlertChannel> &through) override;

private:
    std::vector<std::unique_ptr<DeliveryChannel>> m_channels;
};

// A run of one alert that "Send a test" delivers, so that the user sees what a real one looks like.
RunAlerts testRunAlerts(const QDateTime &now);
