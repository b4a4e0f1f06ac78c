/*
 * Keeps the table of alert channels, looks rows up by channel or by word, and picks the failed
 * channels out of a run's outcomes. The table is built on first use and shared by the lookups,
 * which hand out references into it.
 */
#include "AlertDelivery.h"

#include "Wording.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QList<AlertChannelDescription> &AlertChannelDescription::all()
{
    static const QList<AlertChannelDescription> channels = {
        {AlertChannel::Desktop, u"desktop"_s,
         english(QT_TRANSLATE_NOOP("AlertChannels", "Desktop notification"))},
        {AlertChannel::Webhook, u"webhook"_s, english(QT_TRANSLATE_NOOP("AlertChannels", "Webhook"))},
        {AlertChannel::Mail, u"mail"_s, english(QT_TRANSLATE_NOOP("AlertChannels", "E-mail"))},
    };
    return channels;
}

const AlertChannelDescription &AlertChannelDescription::of(AlertChannel channel)
{
    const QList<AlertChannelDescription> &channels = all();
    // Relies on every channel having a row in the table, so a new enum value needs its row too.
    return *std::find_if(channels.begin(), channels.end(),
                         [channel](const AlertChannelDescription &row) { return row.channel == channel; });
}

std::optional<AlertChannel> AlertChannelDescription::fromWord(const QString &word)
{
    for (const AlertChannelDescription &row : all()) {
        // The match is exact, including case: "Webhook" finds nothing.
        if (row.word == word)
            return row.channel;
    }
    return std::nullopt;
}

QList<AlertChannel> RunDelivery::failedChannels() const
{
    QList<AlertChannel> failed;
    for (const ChannelOutcome &outcome : outcomes) {
        if (outcome.end == ChannelOutcome::End::Failed)
            failed.append(outcome.channel);
    }
    return failed;
}
