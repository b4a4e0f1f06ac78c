/*
 * Finds a connection of this process by its two ports and shuts it down, going through the
 * descriptors listed in /proc/self/fd, which ties it to Linux.
 */
#include "ConnectionDropper.h"

#include <QDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// Gives -1 for other address families, which matches no real port.
int portOf(const sockaddr_storage &address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    return -1;
}

// Descriptors that are not sockets fail getsockname, and listening sockets fail getpeername, so
// both are passed over. With local port 8080 and remote port 50000 only the server's end matches;
// a client end in the same process has the two swapped.
bool isConnection(int fd, int localPort, int remotePort)
{
    sockaddr_storage local{};
    sockaddr_storage peer{};
    socklen_t localSize = sizeof local;
    socklen_t peerSize = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localSize) != 0)
        return false;
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) != 0)
        return false;
    return portOf(local) == localPort && portOf(peer) == remotePort;
}

} // namespace

bool ConnectionDropper::drop(int localPort, int remotePort)
{
    // The links of sockets point to no existing file, and QDir lists such links only with
    // QDir::System.
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd"))
                                        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : descriptors) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        if (ok && isConnection(fd, localPort, remotePort)) {
            // Shut down, not closed: the server still owns the descriptor and closes it itself.
            shutdown(fd, SHUT_RDWR);
            return true;
        }
    }
    return false;
}
