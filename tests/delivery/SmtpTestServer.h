#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real SMTP server of the test's own (smtp_server.py, aiosmtpd) on a free port of 127.0.0.1,
// with a certificate for 127.0.0.1 that it makes with openssl, and one login. What it received is
// read back as the server parsed it.
class SmtpTestServer
{
public:
    enum class Tls
    {
        StartTls, // smtp://, STARTTLS required before the login
        Implicit, // smtps://
        // smtp:// without TLS, as a server on this machine may be: for a program that trusts only
        // the system's certificates
        None
    };

    SmtpTestServer(Tls tls, QString user, QString password);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer &) = delete;
    SmtpTestServer &operator=(const SmtpTestServer &) = delete;

    // False, with the reason in error(), when it does not listen within 10 s.
    bool start();
    const QString &error() const { return m_error; }
    // "smtp://127.0.0.1:PORT" or "smtps://127.0.0.1:PORT".
    QString address() const;
    // The certificate it shows, for the client to trust.
    QString certificate() const;
    // The mails received so far, oldest first: mail_from, rcpt_tos, login, tls, from, to, subject,
    // date, content_type, text, attachments (each filename, content_type, disposition and its bytes
    // as base64).
    QList<QJsonObject> mails() const;

private:
    bool makeCertificate();

    Tls m_tls;
    QString m_user;
    QString m_password;
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

// A port of 127.0.0.1 that takes connections and never answers: the kernel completes them, and
// nobody reads them.
class SilentListener
{
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;

    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};
