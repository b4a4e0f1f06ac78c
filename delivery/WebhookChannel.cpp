/*
 * Posts a run's alerts as JSON to a webhook and turns the answer into an outcome. send() refuses a
 * bad address before any traffic, and its reasons show the host alone.
 */
#include "WebhookChannel.h"

#include "AlertSettings.h"
#include "JsonString.h"
#include "WebPost.h"

using namespace Qt::StringLiterals;

WebhookChannel::WebhookChannel(QString address, ProxySetting proxy, std::chrono::milliseconds timeout)
    : m_address(std::move(address)), m_proxy(std::move(proxy)), m_timeout(timeout)
{
}

QByteArray WebhookChannel::body(const RunAlerts &run, const AlertMessage &message)
{
    // The texts go through JsonString, which supplies their quotes; the run is written as a bare
    // number.
    return "{\"text\":" + JsonString::utf8(message.summary) + ",\"watch\":" + JsonString::utf8(run.watch) +
           ",\"run\":" + QByteArray::number(run.run) + ",\"alerts\":" + AlertJson::array(run.alerts) + '}';
}

ChannelOutcome WebhookChannel::send(const RunAlerts &run, const AlertMessage &message,
                                    const AlertAttachment *)
{
    if (const std::optional<QString> problem = webhookProblem(m_address))
        return failed(*problem);
    const WebPostAnswer answer =
        postToWeb({m_address, body(run, message), "application/json", m_proxy, m_timeout});
    if (answer.succeeded())
        return delivered();
    // Empty for a direct connection, so that the reasons below read well with and without a proxy.
    const QString through = answer.proxy.isEmpty() ? QString() : u" through the proxy "_s + answer.proxy;
    const QString webhook = u"The webhook at "_s + shownHost(m_address);
    // A status other than 0 means that the server did answer, so this is told before a time-out or
    // a failed connection.
    if (answer.status != 0)
        return failed(webhook + u" answered %1%2."_s.arg(answer.status).arg(through));
    if (answer.timedOut)
        return failed(webhook + u" did not answer within %1%2."_s.arg(shownTimeout(m_timeout), through));
    return failed(webhook + u" could not be reached%1: %2."_s.arg(through, answer.failure));
}
