#pragma once

// Closes the server side of one TCP connection on 127.0.0.1 before anything is
// written to it. cpp-httplib hands its handlers no socket, so the connection is
// found among the process's descriptors by its two port numbers.
class ConnectionDropper
{
public:
    static bool drop(int localPort, int remotePort);
};
