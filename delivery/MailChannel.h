#pragma once

#include "AlertSettings.h"
#include "DeliveryChannel.h"
#include "DeliveryEnvironment.h"

#include <QByteArray>
#include <QDateTime>

// An e-mail through the user's SMTP server (libcurl): the summary as its subject, the body as its
// text, one MIME part of a multipart message, and the run's report, when it goes along, as another. The
// login is SmtpUser with its password from the keyring, else the login and password of the server's
// entry in the netrc file (libcurl reads it); never a password from the settings. smtp:// to another machine
// goes only over STARTTLS.
class MailChannel : public DeliveryChannel
{
public:
    MailChannel(AlertSettings settings, DeliveryEnvironment environment);

    AlertChannel channel() const override { return AlertChannel::Mail; }
    bool carriesAttachment() const override { return true; }
    // The attachment, when given, is a part of its own after the text (base64, named by its file).
    ChannelOutcome send(const RunAlerts &run, const AlertMessage &message,
                        const AlertAttachment *attachment) override;

    // 'attachment; filename="NAME"' for a name of ASCII letters, digits, '.', '_' and '-', else
    // RFC 2231's "attachment; filename*=UTF-8''NAME" (percent-encoded).
    static QByteArray contentDisposition(const QString &fileName);

    // The headers curl sends before the MIME parts: Date, From, To, Subject (RFC 2047 when it is not
    // ASCII), each on a line of its own.
    static QList<QByteArray> headers(const AlertSettings &settings, const QString &subject,
                                     const QDateTime &date);

private:
    // The keyring's password for SmtpUser at the server; empty when it has none.
    QByteArray keyringPassword() const;
    ChannelOutcome failedWith(int code, long reply, const SmtpServer &server) const;

    AlertSettings m_settings;
    DeliveryEnvironment m_environment;
};
