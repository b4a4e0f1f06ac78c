#pragma once

#include "Result.h"
#include "Wording.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QSettings;

// Where one user's alerts go: the section [ALERTS] of the program's settings file. The front ends
// read it and hand it to the delivery; it is the user's own, never the shared history's.
//
//   Desktop     true or false: a desktop notification (default: true when a session bus is present)
//   Webhook     an https address (http only to this machine); a secret, since it carries its token
//   MailTo      one or more addresses, separated by commas
//   MailFrom    the sender's address
//   SmtpServer  smtp://HOST:PORT (STARTTLS required except to this machine) or smtps://HOST:PORT
//   SmtpUser    the login; its password comes from ~/.netrc or the system keyring, never from here
//   AttachReport  true or false (default): the e-mail carries the run's report as a PDF
struct AlertSettings
{
    std::optional<bool> desktop;
    QString webhook;
    QStringList mailTo;
    QString mailFrom;
    QString smtpServer;
    QString smtpUser;
    bool attachReport = false;

    static AlertSettings read(const QSettings &ini);
    // The section of that settings file; a missing file reads as no settings.
    static AlertSettings readFile(const QString &file);

    bool wantsMail() const { return !mailTo.isEmpty() || !smtpServer.isEmpty(); }
    // Why the e-mail cannot be sent as configured; none when it can.
    std::optional<QString> mailProblem(Wording wording = Wording::English) const;
    // Every problem of the settings, for the window to show (translated) before they are kept.
    QStringList problems(Wording wording = Wording::English) const;

    bool operator==(const AlertSettings &) const = default;
};

// The section written into the settings file, every other section left as it was. A file that holds
// a webhook is readable by its owner only, from before the address is written on.
Result<> writeAlertSettings(const QString &file, const AlertSettings &settings);

// An SMTP server's address as SmtpServer gives it.
struct SmtpServer
{
    QUrl url;
    // smtps://: TLS from the first byte.
    bool implicitTls = false;
    // smtp:// to another machine: the mail goes only once STARTTLS is in place.
    bool startTlsRequired = false;

    // smtp:// or smtps://, a host, an optional port, nothing else (no login: that is SmtpUser's);
    // none for any other text.
    static std::optional<SmtpServer> parse(const QString &text);
};

// Why the webhook cannot be used, naming no more of it than its host; none when it can.
std::optional<QString> webhookProblem(const QString &address, Wording wording = Wording::English);

// The host of an address, all that a message may show of a webhook.
QString shownHost(const QString &address);
