#pragma once

#include "AlertDelivery.h"
#include "AlertMessage.h"

// One configured way out for a run's message; ChannelDelivery holds one for each channel the user
// configured.
class DeliveryChannel
{
public:
    virtual ~DeliveryChannel() = default;

    virtual AlertChannel channel() const = 0;
    // Whether the message takes an attachment along (the e-mail); the others ignore one.
    virtual bool carriesAttachment() const { return false; }
    // Never throws; a failure is an outcome with its reason. attachment: none, or the run's report.
    virtual ChannelOutcome send(const RunAlerts &run, const AlertMessage &message,
                                const AlertAttachment *attachment) = 0;

protected:
    ChannelOutcome delivered() const { return {channel(), ChannelOutcome::End::Delivered, {}}; }
    ChannelOutcome skipped(QString reason) const
    {
        return {channel(), ChannelOutcome::End::Skipped, std::move(reason)};
    }
    ChannelOutcome failed(QString reason) const
    {
        return {channel(), ChannelOutcome::End::Failed, std::move(reason)};
    }
};

// "10 s", "0.5 s": a time-out as a reason names it.
QString shownTimeout(std::chrono::milliseconds timeout);
