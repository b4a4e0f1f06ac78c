#pragma once

#include "HistoryConnection.h"
#include "Result.h"
#include "RunReader.h"
#include "RunWriter.h"
#include "WatchStore.h"
#include "WordedOutcome.h"

#include <gtest/gtest.h>

#include <memory>

// A history a test opened, with its parts on the one connection.
struct HistoryParts
{
    explicit HistoryParts(std::unique_ptr<HistoryConnection> opened)
        : connection(std::move(opened)), reader(*connection), writer(*connection), watches(*connection)
    {
    }

    // The history opened, or none after failing the test with why not.
    static std::unique_ptr<HistoryParts> open(const QString &database,
                                              HistoryConnection::Clock clock = HistoryConnection::systemClock)
    {
        Result<std::unique_ptr<HistoryConnection>> opened =
            HistoryConnection::open(database, std::move(clock));
        EXPECT_TRUE(opened.has_value())
            << (opened ? std::string() : problemText(opened.error()).toStdString());
        return opened ? std::make_unique<HistoryParts>(std::move(*opened)) : nullptr;
    }

    std::unique_ptr<HistoryConnection> connection;
    RunReader reader;
    RunWriter writer;
    WatchStore watches;
};

// The words of a result's problem; empty for one that went well.
template <typename T> QString worded(const Result<T> &result)
{
    return result ? QString() : problemText(result.error());
}

// The result's value; after failing the test with the result's problem, a value of nothing.
template <typename T> T valueOf(Result<T> result)
{
    EXPECT_TRUE(result.has_value()) << worded(result).toStdString();
    return result ? std::move(*result) : T{};
}
