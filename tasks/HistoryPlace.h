#pragma once

#include "HistoryConnection.h"
#include "Result.h"

#include <QString>

// Which history a task works on, the clock its writes keep time by, and what it is opened for: the
// window makes its history when it first needs one, the command line's reading and changing
// commands never do. Each task opens a connection of its own on the thread it runs on, and closes
// it when done.
struct HistoryPlace
{
    QString database; // a file, or a postgresql:// address
    HistoryConnection::Clock clock = HistoryConnection::systemClock;
    HistoryConnection::Access access = HistoryConnection::Access::Create;

    // Opens the history and does the work on it: the work's result, or why the history could not
    // be opened.
    template <typename Work>
    auto withConnection(Work work) const -> decltype(work(std::declval<HistoryConnection &>()))
    {
        Result<std::unique_ptr<HistoryConnection>> connection =
            HistoryConnection::open(database, clock, access);
        if (!connection)
            return failure(connection.error());
        return work(**connection);
    }
};
