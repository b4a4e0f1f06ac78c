#pragma once

#include "Alert.h"
#include "AlertSettings.h"
#include "DeliveryEnvironment.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

// What the delivery tests share: a run of alerts, and settings and an environment that never reach
// the user's own bus, keyring or proxy.
namespace DeliveryTesting {

// A run of `count` alerts, the first the strongest.
inline RunAlerts runOf(int count, const QString &watch = u"Cakes"_s)
{
    RunAlerts run{watch, 42, {}};
    for (int i = 0; i < count; ++i) {
        Alert alert;
        alert.watch = watch;
        alert.run = 42;
        alert.rule = u"repins+20%"_s;
        alert.item = u"https://www.pinterest.com/pin/%1/"_s.arg(1000 + i);
        alert.label = u"ann: A pin about cake <%1> & more"_s.arg(i);
        alert.count = u"Repins"_s;
        alert.before = CellNumber::fromWhole(100);
        alert.now = CellNumber::fromWhole(200 - i);
        alert.time = QDateTime(QDate(2024, 5, 1), QTime(8, 0), QTimeZone::utc());
        run.alerts.append(alert);
    }
    return run;
}

// No desktop notification unless a test turns it on with a bus of its own.
inline AlertSettings noChannels()
{
    AlertSettings settings;
    settings.desktop = false;
    return settings;
}

inline DeliveryEnvironment testEnvironment()
{
    DeliveryEnvironment environment;
    environment.proxy = ProxySetting::direct();
    environment.busAddress = u"unix:path=/nonexistent/vantorel-test-bus"_s;
    return environment;
}

} // namespace DeliveryTesting
