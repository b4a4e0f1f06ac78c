#pragma once

#include "HistoryConnection.h"
#include "Result.h"

#include <QString>

// Which history a task works on, and the clock its writes keep time by. Each task opens a
// connection of its own on the thread it runs on, and closes it when done.
struct HistoryPlace
{
    QString database; // a file, or a postgresql:// address
    HistoryConnection::Clock clock = HistoryConnection::systemClock;

    // Opens the history and does the work on it: the work's result, or why the history could not
    // be opened.
    template <typename Work>
    auto withConnection(Work work) const -> decltype(work(std::declval<HistoryConnection &>()))
    {
        Result<std::unique_ptr<HistoryConnection>> connection = HistoryConnection::open(database, clock);
        if (!connection)
            return failure(connection.error());
        return work(**connection);
    }
};
