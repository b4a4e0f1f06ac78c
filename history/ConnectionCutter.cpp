#include "ConnectionCutter.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>
#include <sys/socket.h>

namespace {

// The socket of Qt's PostgreSQL driver's connection: libpq's, which Qt's driver hands out as it is,
// named by the struct PGconn stands for.
int socketOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    return PQsocket(*static_cast<PGconn *const *>(handle.constData()));
}

} // namespace

void ConnectionCutter::attach(const QSqlDatabase &db)
{
    const int socket = socketOf(db);
    const std::lock_guard lock(m_mutex);
    m_socket = socket;
    if (m_cut && m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}

void ConnectionCutter::detach()
{
    const std::lock_guard lock(m_mutex);
    m_socket = -1;
}

void ConnectionCutter::cut()
{
    const std::lock_guard lock(m_mutex);
    m_cut = true;
    // The socket stays open, so that no other file takes its number before the connection closes.
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}
