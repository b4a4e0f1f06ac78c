/*
 * Loads a recorded run into a result table a batch at a time. open() has to succeed first, since
 * next() and total() use the store and run summary it sets. next() reads from the store and hands
 * back a function that appends the rows, so reading and changing the table are separate steps.
 */
#include "HistoryLoad.h"

#include "HistoryStore.h"
#include "ResultTable.h"

namespace {

constexpr int RowsPerBatch = 2000;

class HistoryRunSource : public TableLoad::Source
{
public:
    HistoryRunSource(ResultTable &table, QString file, qint64 run)
        : m_table(table), m_file(std::move(file)), m_runId(run)
    {
    }

    std::optional<Problem> open() override
    {
        std::optional<Problem> problem;
        m_store = HistoryStore::open(m_file, HistoryStore::systemClock, problem);
        if (!m_store)
            return problem;
        // No run can mean a failed query or an unknown id; the store's own problem is preferred,
        // and NoSuchRun is given when it has none.
        m_run = m_store->run(m_runId);
        if (!m_run)
            return m_store->takeProblem().value_or(Problem{.what = Problem::What::NoSuchRun,
                                                           .file = HistoryAddress::shownOf(m_file),
                                                           .text = QString::number(m_runId)});
        return std::nullopt;
    }

    std::optional<Batch> next() override
    {
        // Ranks start at 1, so after 2000 rows the next batch starts at rank 2001. This counts on
        // ranks without gaps: with one missing, m_done would lag behind and a row would be read
        // twice.
        QList<QStringList> rows = m_store->rows(*m_run, m_done + 1, RowsPerBatch);
        // A read that failed ends the load with its problem, as a row the table refused would.
        if (std::optional<Problem> problem = m_store->takeProblem())
            return [problem] { return problem; };
        if (rows.isEmpty())
            return std::nullopt;
        m_done += rows.size();
        // The rows move into the function, which then needs neither the store nor this source.
        return [&table = m_table, rows = std::move(rows)] { return table.appendRows(rows); };
    }

    qint64 done() const override { return m_done; }
    qint64 total() const override { return m_run->rows; }
    // The store's connection belongs to the worker's thread.
    void close() override { m_store.reset(); }

private:
    ResultTable &m_table;
    QString m_file;
    qint64 m_runId;
    std::unique_ptr<HistoryStore> m_store;
    std::optional<RunSummary> m_run;
    qint64 m_done = 0;
};

} // namespace

TableLoad historyRunLoad(ResultTable &table, const QString &file, qint64 run)
{
    return TableLoad(std::make_unique<HistoryRunSource>(table, file, run));
}
