#pragma once

#include "LoopbackServerThread.h"
#include "TableKind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// A site on 127.0.0.1 that misbehaves on purpose. Behaviours are set per path (the
// request's path without its query) and may change between runs; every request is
// logged before it is answered.
class HostileServer
{
public:
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    HostileServer();
    ~HostileServer();
    HostileServer(const HostileServer &) = delete;
    HostileServer &operator=(const HostileServer &) = delete;

    int port() const { return m_running->port(); }
    // "http://127.0.0.1:PORT", no trailing "/".
    QString baseUrl() const;
    // Targets received so far (path and query), oldest first.
    QStringList targets() const;

    void on(const QString &path, Handler handler);
    // Paths starting with the prefix that have no handler of their own.
    void onPrefix(const QString &prefix, Handler handler);

    // "/d/N" answers with the plain detail page of entry N for this kind.
    void plainDetails(TableKind kind);
    // Answers 200 with these bytes.
    void page(const QString &path, const QByteArray &body,
              const std::string &contentType = "text/html; charset=utf-8");
    void page(const QString &path, const QString &body);
    // Never answers: no status line, no byte, until the server shuts down.
    void stallBeforeHeaders(const QString &path);
    // Sends the headers and `first`, then nothing more until the server shuts down.
    void stallInBody(const QString &path, const QByteArray &first);
    // Announces all of `body`, sends its first `sent` bytes and closes the connection.
    void resetInBody(const QString &path, const QByteArray &body, qsizetype sent);
    // Redirects to itself, forever.
    void redirectLoop(const QString &path);
    // Redirects to this address.
    void redirectTo(const QString &path, const QString &location);
    // A body of `bytes` bytes of filler markup, streamed; nothing that size is held.
    void endlessBody(const QString &path, qint64 bytes);
    // The same without announcing its length: chunks until `bytes` were sent.
    void endlessChunkedBody(const QString &path, qint64 bytes, const std::string &contentType);
    // Sends `compressed` with "Content-Encoding: gzip", whatever the request asked for.
    void gzipBody(const QString &path, const QByteArray &compressed);

    // A gzip bomb: `page`, then `inflatedBytes` spaces, as one gzip member of about 1 KiB
    // per MiB inflated.
    static QByteArray gzipBomb(const QByteArray &page, qint64 inflatedBytes);

private:
    // Blocks until the server shuts down.
    void holdUntilShutdown();

    httplib::Server m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, Handler> m_handlers;
    std::map<std::string, Handler> m_prefixHandlers;
    QStringList m_targets;
    // Last, so that it stops before the handlers it calls go.
    std::optional<LoopbackServerThread> m_running;
};
