#pragma once

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private session bus (the dbus-daemon that dbus-run-session would start, with a configuration
// of its own), and with a notification service, Debian's dunst on a display of its own (Xvfb). The session
// ends when this does; nothing of it reaches the user's own bus or display.
class DesktopSession
{
public:
    enum class Notifications
    {
        Dunst,
        None // a bus on which no notification service runs
    };

    explicit DesktopSession(Notifications notifications);
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    // False, with the reason in error(), when the bus (and dunst) are not up within 10 s.
    bool start();
    const QString &error() const { return m_error; }
    QString busAddress() const { return m_busAddress; }

    // What dunst showed, through dunstctl: closes what it shows, then reads its history, newest
    // first (each an object of summary, body, appname, ...).
    QJsonArray history();

private:
    bool startDisplay(const QDeadlineTimer &deadline);
    QString dunstctl(const QStringList &arguments);

    Notifications m_notifications;
    QTemporaryDir m_dir;
    QProcess m_display;
    QProcess m_bus;
    QProcess m_dunst;
    QString m_displayName;
    QString m_busAddress;
    QString m_error;
};
