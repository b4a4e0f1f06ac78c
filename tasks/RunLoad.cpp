/*
 * Feeds a recorded run into a ResultTable batch by batch, as the source of a TableLoad. open
 * connects and looks up the run, next reads a part of its rows and returns a function that appends
 * them, and close drops the connection. open must have succeeded before next or total is called,
 * since both use the run it stored.
 */
#include "RunLoad.h"

#include "ResultTable.h"
#include "RunReader.h"

namespace {

constexpr int RowsPerBatch = 2000;

class HistoryRunSource : public TableLoad::Source
{
public:
    HistoryRunSource(ResultTable &table, HistoryPlace place, qint64 run)
        : m_table(table), m_place(std::move(place)), m_runId(run)
    {
    }

    std::optional<Problem> open() override
    {
        Result<std::unique_ptr<HistoryConnection>> connection =
            HistoryConnection::open(m_place.database, m_place.clock, m_place.access);
        if (!connection)
            return connection.error();
        m_connection = std::move(*connection);
        const Result<RunSummary> run = RunReader(*m_connection).run(m_runId);
        if (!run)
            return run.error();
        m_run = *run;
        return std::nullopt;
    }

    std::optional<Batch> next() override
    {
        Result<RunReader::RunRows> part = RunReader(*m_connection).rows(*m_run, m_nextRank, RowsPerBatch);
        // A read that failed ends the load with its problem, as a row the table refused would.
        if (!part)
            return [problem = part.error()] { return std::optional(problem); };
        if (part->rows.isEmpty())
            return std::nullopt;
        // Counts rows as they are read, before the table has taken them.
        m_done += part->rows.size();
        m_nextRank = part->nextRank;
        // The rows move into the returned function, so the table is touched when that is called
        // and not during the read. It holds the table by reference, so the table must outlive it.
        return [&table = m_table, rows = std::move(part->rows)] { return table.appendRows(rows); };
    }

    qint64 done() const override { return m_done; }
    qint64 total() const override { return m_run->rows; }
    // The connection belongs to the worker's thread.
    void close() override { m_connection.reset(); }

private:
    ResultTable &m_table;
    HistoryPlace m_place;
    qint64 m_runId;
    std::unique_ptr<HistoryConnection> m_connection;
    std::optional<RunSummary> m_run;
    qint64 m_done = 0;
    qint64 m_nextRank = 1;
};

} // namespace

TableLoad historyRunLoad(ResultTable &table, const HistoryPlace &place, qint64 run)
{
    return TableLoad(std::make_unique<HistoryRunSource>(table, place, run));
}
