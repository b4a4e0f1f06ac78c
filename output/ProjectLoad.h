#pragma once

#include "ProjectRowAppender.h"
#include "RunContext.h"
#include "Worker.h"

#include <QString>

#include <functional>
#include <optional>

class ResultTable;

// Loading a project file into a table as work for a Worker: the file is read and split on
// the worker's thread, a few batches ahead of the table at most, so a large file is never
// held twice as text; the lines are added on the thread that started the worker.
class ProjectLoad
{
public:
    using Progress = std::function<void(qint64 read, qint64 total)>;

    ProjectLoad(ResultTable &table, QString fileName);

    // progress runs on the starting thread with the bytes read so far, of all of them.
    Worker::Work work(Progress progress);
    // The load's outcome from the worker's: a line the table could not take fails the load,
    // and a file that could not be read failed it already.
    RunOutcome outcome(const RunOutcome &workerOutcome) const;

private:
    void addLines(const QList<ProjectLine> &lines, RunContext &context);

    ProjectRowAppender m_appender;
    QString m_fileName;
    std::optional<Problem> m_lineProblem;
};
