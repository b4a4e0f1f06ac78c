#pragma once

#include <mutex>

class QSqlDatabase;

// Cuts a connection to a server off from any thread: a statement waiting for a server that
// answers nothing (its process stopped, its TCP connection still up, which no time-out of the
// server's or the system's ends) then fails at once, as when the connection broke. A file has
// nothing to cut.
class ConnectionCutter
{
public:
    // The connection, once open; one attached after the cut is cut at once.
    void attach(const QSqlDatabase &db);
    // Before the connection closes.
    void detach();
    void cut();

private:
    std::mutex m_mutex;
    int m_socket = -1;
    bool m_cut = false;
};
