#pragma once

#include "Alert.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <tl/expected.hpp>

#include <functional>
#include <optional>

// The ways an alert reaches its user. Each user configures their own; a shared history never
// holds them.
enum class AlertChannel
{
    Desktop, // a desktop notification on the session bus
    Webhook, // a JSON POST to a chat's webhook
    Mail     // an e-mail through an SMTP server
};

// A channel's facts, one row each: the word that names it in the history and on the command line,
// and its caption in messages and the window.
struct AlertChannelDescription
{
    AlertChannel channel;
    QString word;
    QString caption;

    static const QList<AlertChannelDescription> &all();
    static const AlertChannelDescription &of(AlertChannel channel);
    // The channel of that word; none for another word.
    static std::optional<AlertChannel> fromWord(const QString &word);
};

// How one channel's delivery of one run's message came out.
struct ChannelOutcome
{
    enum class End
    {
        Delivered,
        // Not a failure: the channel could not take a message here (no notification service on the
        // bus), or it is no longer configured. Nothing to try again.
        Skipped,
        // To be recorded and tried again after the watch's next run.
        Failed
    };

    AlertChannel channel = AlertChannel::Desktop;
    End end = End::Delivered;
    // Why it was skipped or failed, worded for the user; empty when delivered. It never holds a
    // password, and names a webhook by its host alone.
    QString reason;
    // Delivered, but without what it should have carried: why ("went without the run's report:
    // ..."). Empty otherwise.
    QString note{};

    bool operator==(const ChannelOutcome &) const = default;
};

// How one run's message went out: which run, and each channel's outcome.
struct RunDelivery
{
    QString watch;
    qint64 run = 0;
    QList<ChannelOutcome> outcomes;

    // The channels that failed: what to try again, with this run's alerts, after the watch's next run.
    QList<AlertChannel> failedChannels() const;
};

// A file that goes with a run's message: the run's report. A channel that can carry one (the
// e-mail, as an attachment) does; the others have no place for it and go without.
struct AlertAttachment
{
    QString fileName; // as the recipient sees it: "pins-weekly-2027-01-04.pdf"
    QByteArray mediaType;
    QByteArray content;
};

// Makes the attachment of a run's message (by the run's id), on the thread that delivers it; the
// reason, worded for the user, when it cannot be made: the message then goes without it.
using AttachmentMaker = std::function<tl::expected<AlertAttachment, QString>(qint64 run)>;

// Delivers a watch run's alerts through the user's channels. The watch runner (the core) calls it;
// the front ends pass in the delivery library's implementation, which knows the user's settings,
// the bus and the network. deliver() is called on the thread that ran the watch; it returns each
// channel's outcome and never throws. A run without alerts sends nothing and has no outcomes.
class AlertDelivery
{
public:
    virtual ~AlertDelivery() = default;

    // The channels the user configured, in the order of AlertChannelDescription::all().
    virtual QList<AlertChannel> channels() const = 0;
    // Sends the run's message through each of the given channels (channels() after a run; a failed
    // channel alone for a retry). A channel given that is not configured is skipped.
    virtual RunDelivery deliver(const RunAlerts &run, const QList<AlertChannel> &through) = 0;
};
