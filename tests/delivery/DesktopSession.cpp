#include "DesktopSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

constexpr int StartMs = 10000;

// A session bus that starts no service on demand: dunst's package makes it the activatable
// notification service of the standard session bus, which would start it on the first call.
const QByteArray busConfiguration =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Until dunst holds the notifications' name on the bus, bounded.
bool waitForNotificationService(const QString &busAddress)
{
    const QString service = u"org.freedesktop.Notifications"_s;
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, u"test session "_s + busAddress);
    QDBusServiceWatcher watcher(service, bus, QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
    return bus.interface()->isServiceRegistered(service) || registered.wait(StartMs);
}

// What a child process says on its standard output up to its first line break, within the deadline.
QString firstLine(QProcess &process, const QDeadlineTimer &deadline)
{
    QString said;
    while (!said.contains(u'\n') && !deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        said += QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    return said.section(u'\n', 0, 0);
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace

DesktopSession::DesktopSession(Notifications notifications) : m_notifications(notifications) {}

DesktopSession::~DesktopSession()
{
    stop(m_dunst);
    stop(m_bus);
    stop(m_display);
}

bool DesktopSession::start()
{
    QFile configuration(m_dir.filePath(u"session.conf"_s));
    if (!configuration.open(QIODevice::WriteOnly) || configuration.write(busConfiguration) < 0) {
        m_error = u"cannot write "_s + configuration.fileName();
        return false;
    }
    configuration.close();
    const QDeadlineTimer deadline(StartMs);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (m_notifications == Notifications::Dunst) {
        if (!startDisplay(deadline))
            return false;
        environment.insert(u"DISPLAY"_s, m_displayName);
    }
    // The bus daemon itself, as dbus-run-session starts it, but a child of this process, which
    // waits for it when it ends (dbus-run-session leaves it to the system to reap).
    m_bus.start(u"dbus-daemon"_s,
                {u"--config-file="_s + configuration.fileName(), u"--nofork"_s, u"--print-address=1"_s});
    m_busAddress = firstLine(m_bus, deadline).trimmed();
    if (m_busAddress.isEmpty()) {
        m_error = u"no private session bus: "_s + QString::fromLocal8Bit(m_bus.readAllStandardError());
        return false;
    }
    if (m_notifications == Notifications::None)
        return true;
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
    m_dunst.setProcessEnvironment(environment);
    m_dunst.start(u"dunst"_s, {});
    if (!waitForNotificationService(m_busAddress)) {
        m_error = u"dunst did not take the notifications' name: "_s +
                  QString::fromLocal8Bit(m_dunst.readAllStandardError());
        return false;
    }
    return true;
}

// An Xvfb on a display it picks and reports itself, so that tests that run at once never share one.
bool DesktopSession::startDisplay(const QDeadlineTimer &deadline)
{
    m_display.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"800x600x24"_s,
                                u"-nolisten"_s, u"tcp"_s});
    bool ok = false;
    const int number = firstLine(m_display, deadline).trimmed().toInt(&ok);
    if (!ok) {
        m_error = u"Xvfb reported no display: "_s + QString::fromLocal8Bit(m_display.readAllStandardError());
        return false;
    }
    m_displayName = u':' + QString::number(number);
    return true;
}

QString DesktopSession::dunstctl(const QStringList &arguments)
{
    QProcess control;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
    control.setProcessEnvironment(environment);
    control.start(u"dunstctl"_s, arguments);
    control.waitForFinished(StartMs);
    return QString::fromUtf8(control.readAllStandardOutput());
}

QJsonArray DesktopSession::history()
{
    dunstctl({u"close-all"_s});
    const QJsonObject shown = QJsonDocument::fromJson(dunstctl({u"history"_s}).toUtf8()).object();
    return shown.value(u"data"_s).toArray().at(0).toArray();
}
