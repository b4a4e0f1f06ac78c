#pragma once

#include "CellNumber.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One alert: an item of a watch's run that fired one of the watch's rules. Its fields but the
// picture are those that `vantorel-cli watch alerts --json` prints, and the webhook sends.
struct Alert
{
    QString watch;
    qint64 run = 0; // the run's numeric id
    QString rule;   // as it was written, e.g. "repins+20%"
    QString item;   // the item's Pinterest address
    QString label;  // its user and description, as the charts name it (ChartFigureMaking::itemLabel)
    QString count;  // the count's caption, e.g. "Repins"
    // None when the previous run did not list the item (a new entrant of a top:N rule).
    std::optional<CellNumber> before;
    CellNumber now = CellNumber::fromWhole(0);
    QDateTime time;
    // The address of the item's picture as the run recorded it (the kinds' Image column): taken
    // from the run's row of the item, never stored with the alert; empty when there is none.
    QString picture{};

    bool operator==(const Alert &) const = default;
};

// The alerts of one watch run, as a run's message and its delivery take them.
struct RunAlerts
{
    QString watch;
    qint64 run = 0;
    QList<Alert> alerts;
};

namespace AlertJson {

// {"watch": ..., "run": ..., "rule": ..., "item": ..., "label": ..., "count": ..., "before": ...,
// "now": ..., "time": "2024-05-01T08:00:00Z"}: the keys in this order, the counts as JSON numbers
// (a missing before as null), the time in UTC (ISO 8601, to the second, with a Z). UTF-8.
QByteArray object(const Alert &alert);
// The alerts as a JSON array of those objects, in the order given.
QByteArray array(const QList<Alert> &alerts);

} // namespace AlertJson
