#pragma once

#include "Alert.h"
#include "Result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class HistoryConnection;
class SqlStatement;

// The alerts a history keeps, each with its watch and run, and the deliveries of them that failed.
// A shared history shares the alerts; a failed delivery belongs to the one who ran the watch
// (user@machine), since where messages go is each user's own.
class AlertStore
{
public:
    explicit AlertStore(HistoryConnection &connection) : m_connection(connection) {}

    // Records the alerts in one transaction. An item fires a rule at most once a run: an alert the
    // history holds already stays as it was.
    Result<> addAlerts(const QList<Alert> &alerts);
    // Newest first; of one watch when one is named. Each alert's picture is read from its run's
    // first observation of the item, in the same statement.
    Result<QList<Alert>> alerts(const QString &watch = {});
    // The alerts of one run, as they were recorded, with their pictures as alerts() reads them.
    Result<QList<Alert>> alertsOfRun(qint64 run);

    // A run's message that a channel did not take.
    struct FailedDelivery
    {
        QString watch;
        qint64 run = 0;
        QString channel; // its word, AlertChannelDescription's
        QString runner;  // who is to try again: RunStart::runner() of the run
        QString reason;  // the channel's, which never holds a password or a webhook's token
        QDateTime failed;

        bool operator==(const FailedDelivery &) const = default;
    };
    // Keeps the failure, or the latest failure of the same run, channel and runner.
    Result<> keepFailedDelivery(const FailedDelivery &delivery);
    // The failures of the watch's runs that the runner is to try again, oldest run first.
    Result<QList<FailedDelivery>> failedDeliveries(const QString &watch, const QString &runner);
    // A failure tried again that went through, or that has no channel to go through any more.
    Result<> forgetFailedDelivery(const FailedDelivery &delivery);

private:
    Result<QList<Alert>> alertsWhere(const QString &condition, const QList<QVariant> &values,
                                     const QString &order);

    HistoryConnection &m_connection;
};
