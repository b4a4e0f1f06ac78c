/*
 * Shows a run's message as a desktop notification through two blocking D-Bus calls. The first asks
 * the notification server for its capabilities, which decide how the body is written; the second
 * hands over the notification. An error from either goes to refused(), which tells an absent
 * service (skipped) from one that is silent or says no (failed).
 */
#include "DesktopChannel.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"org.freedesktop.Notifications"_s;
const QString path = u"/org/freedesktop/Notifications"_s;
constexpr int ServerDecidesExpiry = -1;

QDBusConnection busAt(const QString &address)
{
    if (address.isEmpty())
        return QDBusConnection::sessionBus();
    // Named by its address, so that every delivery to that bus shares one connection.
    return QDBusConnection::connectToBus(address, u"vantorel-alerts "_s + address);
}

QDBusMessage notificationCall(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, method);
    call.setArguments(arguments);
    return call;
}

// A server that reads markup in a body would take "<" for the start of a tag.
QString asBody(const QString &text, const QStringList &capabilities)
{
    // Escaped only for a server that reads markup; another one would show the escapes as they
    // stand.
    return capabilities.contains(u"body-markup"_s) ? text.toHtmlEscaped() : text;
}

} // namespace

DesktopChannel::DesktopChannel(QString busAddress, std::chrono::milliseconds timeout)
    : m_busAddress(std::move(busAddress)), m_timeout(timeout)
{
}

bool DesktopChannel::busPresent(const QString &busAddress)
{
    // The connection opened for this check stays open under its name, and send() gets the same one
    // again.
    return busAt(busAddress).isConnected();
}

ChannelOutcome DesktopChannel::send(const RunAlerts &, const AlertMessage &message, const AlertAttachment *)
{
    QDBusConnection bus = busAt(m_busAddress);
    if (!bus.isConnected())
        return skipped(u"There is no session bus for a desktop notification."_s);
    const int timeoutMs = int(m_timeout.count());
    // Asked at each send, as the body depends on the answer of the server that runs now.
    const QDBusReply<QStringList> capabilities =
        bus.call(notificationCall(u"GetCapabilities"_s, {}), QDBus::Block, timeoutMs);
    if (!capabilities.isValid())
        return refused(capabilities.error());
    // The urgency hint must be a D-Bus byte, hence uchar; a plain int would go out as a different
    // type.
    const QVariantMap hints = {{u"desktop-entry"_s, QString::fromLatin1(VANTOREL_APP_ID)},
                               {u"urgency"_s, QVariant::fromValue(uchar(1))}};
    // Notify fixes the order and D-Bus types of its arguments. The unsigned 0 is the id of a
    // notification to replace, here none, and the empty list means no action buttons.
    const QDBusMessage notify =
        notificationCall(u"Notify"_s, {u"Vantorel"_s, uint(0), QString::fromLatin1(VANTOREL_APP_ID),
                                       message.summary, asBody(message.shortBody(), capabilities.value()),
                                       QStringList(), hints, ServerDecidesExpiry});
    const QDBusMessage reply = bus.call(notify, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return refused(QDBusError(reply));
    return delivered();
}

ChannelOutcome DesktopChannel::refused(const QDBusError &error) const
{
    // QDBusError has no type of its own for NameHasNoOwner, so that error is known by its name.
    // Both mean that nobody answers to the service name.
    if (error.type() == QDBusError::ServiceUnknown ||
        error.name() == u"org.freedesktop.DBus.Error.NameHasNoOwner"_s)
        return skipped(u"No notification service runs on the session bus."_s);
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
        return failed(u"The notification service did not answer within %1."_s.arg(shownTimeout(m_timeout)));
    return failed(u"The notification service refused the notification: %1"_s.arg(error.message()));
}
