#pragma once

#include "FreeLoopbackPort.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// Debian's tinyproxy on a free port of 127.0.0.1, with a configuration of its own in a
// temporary folder; what it forwarded is read back from its log.
class TinyProxy
{
public:
    // With a user and a password, a request without them gets 407.
    explicit TinyProxy(const QString &user = {}, const QString &password = {});
    ~TinyProxy();
    TinyProxy(const TinyProxy &) = delete;
    TinyProxy &operator=(const TinyProxy &) = delete;

    // False, with the reason in error(), when it does not listen within 10 s.
    bool start();
    const QString &error() const { return m_error; }
    // "http://127.0.0.1:PORT"
    QString address() const;
    // The request lines it received, e.g. "GET http://127.0.0.1:8080/ HTTP/1.1", oldest first.
    QStringList requests() const;

private:
    bool startOnFreePort();
    QString logText() const;

    QString m_user;
    QString m_password;
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};
