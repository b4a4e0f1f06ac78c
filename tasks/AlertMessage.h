#pragma once

#include "Alert.h"

#include <QList>
#include <QString>

#include <optional>

// The message of one watch run: its summary, which is also an e-mail's subject and a desktop
// notification's title, and its body, which lists the ten strongest alerts and says how many
// more there are. A run without alerts has no message: it sends nothing.
//
// Strongest first: by relative rise ((now - before) / before), an alert without a before or with
// a before of 0 or less counting above any relative rise (the item is new, or rose from nothing);
// then by absolute rise (now - before, or now without a before); alerts equal in both keep the
// order they were given in.
struct AlertMessage
{
    static constexpr qsizetype ListedAlerts = 10;

    // "3 alerts for Cakes" ("1 alert for Cakes").
    QString summary;
    // At most ListedAlerts, strongest first.
    QList<Alert> strongest;
    // How many of the run's alerts the body leaves out.
    qsizetype more = 0;

    static std::optional<AlertMessage> of(const RunAlerts &run);

    // Each listed alert's line, its item's address beneath it, then "and N more alerts." when
    // some were left out: for an e-mail.
    QString body() const;
    // The lines alone, then "and N more alerts.": for a desktop notification, which has little room.
    QString shortBody() const;
};

namespace AlertStrength {

// Whether a is a stronger alert than b, as the message orders them.
bool stronger(const Alert &a, const Alert &b);

} // namespace AlertStrength

// "ann: A pin about cake: Repins 100 → 150 (+50, +50%), repins+20%"; a new item's count reads
// "Repins 150 (new)".
QString alertLine(const Alert &alert);
