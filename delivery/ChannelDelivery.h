#pragma once

#include "AlertDelivery.h"
#include "AlertMessage.h"
#include "AlertSettings.h"
#include "DeliveryEnvironment.h"

#include <memory>
#include <vector>

class DeliveryChannel;

// The delivery the front ends hand to the watch runner: the channels of the user's [ALERTS]
// settings, in the order of AlertChannelDescription::all(). Each channel is tried on its own, so
// that one that fails never keeps a message from the others. With AttachReport, the channels that
// carry an attachment take the run's report along: made once a message, when such a channel is to
// send it; a report that cannot be made never fails the delivery, which then goes without it and
// says why in the outcome's note.
class ChannelDelivery : public AlertDelivery
{
public:
    // report: how the front end makes a run's report; without it, or without AttachReport, no
    // message carries one.
    ChannelDelivery(const AlertSettings &settings, const DeliveryEnvironment &environment,
                    AttachmentMaker report = {});
    ~ChannelDelivery() override;

    QList<AlertChannel> channels() const override;
    RunDelivery deliver(const RunAlerts &run, const QList<AlertChannel> &through) override;

private:
    // The channel's outcome; the report made first when the channel carries it and none is yet.
    ChannelOutcome sendThrough(DeliveryChannel &channel, const RunAlerts &run, const AlertMessage &message,
                               std::optional<tl::expected<AlertAttachment, QString>> &report);

    std::vector<std::unique_ptr<DeliveryChannel>> m_channels;
    AttachmentMaker m_report;
};

// A run of one alert that "Send a test" delivers, so that the user sees what a real one looks like.
RunAlerts testRunAlerts(const QDateTime &now);
