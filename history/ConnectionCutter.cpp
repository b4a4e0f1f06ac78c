#include "ConnectionCutter.h"

#include "LibpqHandle.h"

#include <sys/socket.h>

namespace {

// The socket of Qt's PostgreSQL driver's connection; none for another driver.
int socketOf(const QSqlDatabase &db)
{
    PGconn *connection = libpqConnectionOf(db);
    return connection ? PQsocket(connection) : -1;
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
