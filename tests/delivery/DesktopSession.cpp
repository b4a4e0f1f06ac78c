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

// Says where its bus and display are, starts dunst or not, and lives until its input closes.
const QString sessionScript = uR"(echo "display=$DISPLAY"
echo "bus=$DBUS_SESSION_BUS_ADDRESS"
if [ "$1" = dunst ]; then dunst & fi
cat >/dev/null
[ "$1" = dunst ] && kill $!
wait)"_s;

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

QString valueOf(const QString &said, const QString &key)
{
    for (const QString &line : said.split(u'\n')) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

// Until dunst holds the notifications' name on the bus, bounded.
bool waitForNotificationService(const QString &busAddress)
{
    const QString service = u"org.freedesktop.Notifications"_s;
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, u"test session "_s + busAddress);
    QDBusServiceWatcher watcher(service, bus, QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
    return bus.interface()->isServiceRegistered(service) || registered.wait(StartMs);
}

} // namespace

DesktopSession::DesktopSession(Notifications notifications) : m_notifications(notifications) {}

DesktopSession::~DesktopSession()
{
    if (m_session.state() == QProcess::NotRunning)
        return;
    m_session.closeWriteChannel();
    if (!m_session.waitForFinished(5000))
        m_session.kill();
    m_session.waitForFinished(5000);
}

bool DesktopSession::start()
{
    QFile configuration(m_dir.filePath(u"session.conf"_s));
    if (!configuration.open(QIODevice::WriteOnly) || configuration.write(busConfiguration) < 0) {
        m_error = u"cannot write "_s + configuration.fileName();
        return false;
    }
    configuration.close();
    const QStringList session = {u"dbus-run-session"_s,
                                 u"--config-file="_s + configuration.fileName(),
                                 u"--"_s,
                                 u"sh"_s,
                                 u"-c"_s,
                                 sessionScript,
                                 u"sh"_s,
                                 m_notifications == Notifications::Dunst ? u"dunst"_s : u"none"_s};
    m_session.setProgram(u"xvfb-run"_s);
    m_session.setArguments(QStringList{u"-a"_s, u"-s"_s, u"-screen 0 800x600x24"_s} + session);
    m_session.start();
    const QDeadlineTimer deadline(StartMs);
    QString said;
    while (!deadline.hasExpired() && m_session.state() != QProcess::NotRunning && m_busAddress.isEmpty()) {
        m_session.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        said += QString::fromLocal8Bit(m_session.readAllStandardOutput());
        if (said.contains(u"bus="_s) && said.endsWith(u'\n')) {
            m_busAddress = valueOf(said, u"bus"_s);
            m_display = valueOf(said, u"display"_s);
        }
    }
    if (m_busAddress.isEmpty()) {
        m_error =
            u"no private session bus: "_s + said + QString::fromLocal8Bit(m_session.readAllStandardError());
        return false;
    }
    if (m_notifications == Notifications::Dunst && !waitForNotificationService(m_busAddress)) {
        m_error = u"dunst did not take the notifications' name: "_s +
                  QString::fromLocal8Bit(m_session.readAllStandardError());
        return false;
    }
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
