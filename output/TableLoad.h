#pragma once

#include "Problem.h"
#include "RunContext.h"
#include "Worker.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ResultTable;

// Filling a table as work for a Worker: a source is read batch by batch on the worker's thread,
// a few batches ahead of the table at most, so a large source is never held twice; each batch is
// added to the table on the thread that started the worker.
class TableLoad
{
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    class Source
    {
    public:
        // Adds itself to the table; the problem of a row the table could not take.
        using Batch = std::function<std::optional<Problem>()>;

        virtual ~Source() = default;
        // On the worker's thread, before the first batch; a problem ends the load.
        virtual std::optional<Problem> open() = 0;
        // On the worker's thread: the next batch; none once everything was read.
        virtual std::optional<Batch> next() = 0;
        // How far the reading got: done of total.
        virtual qint64 done() const = 0;
        virtual qint64 total() const = 0;
        // On the worker's thread, once the reading is over.
        virtual void close() {}
    };

    explicit TableLoad(std::unique_ptr<Source> source);
    // The lines of a project file, each field converted by its column's type.
    static TableLoad ofProjectFile(ResultTable &table, const QString &fileName);

    // progress runs on the starting thread after each batch.
    Worker::Work work(Progress progress);
    // The load's outcome from the worker's: a row the table could not take fails the load, and a
    // source that could not be read failed it already.
    RunOutcome outcome(const RunOutcome &workerOutcome) const;

private:
    void add(const Source::Batch &batch, RunContext &context);

    std::shared_ptr<Source> m_source;
    std::optional<Problem> m_rowProblem;
};
