/*
 * Reads a project file in batches on the worker's thread and posts each one to the starting
 * thread, where it goes into the table. A line the table refuses is kept in m_lineProblem and
 * cancels the run, so batches still queued are dropped and cannot overwrite it. outcome() puts
 * that problem before the worker's own result.
 */
#include "ProjectLoad.h"

#include "ProjectFileReader.h"

namespace {

constexpr int LinesPerBatch = 2000;
// Batches read ahead of the table: enough to keep both threads busy.
constexpr int BatchesAhead = 4;

} // namespace

// m_appender is declared first, so it copies fileName before the move empties it.
ProjectLoad::ProjectLoad(ResultTable &table, QString fileName)
    : m_appender(table, fileName), m_fileName(std::move(fileName))
{
}

Worker::Work ProjectLoad::work(Progress progress)
{
    // The closure holds this, so the load must outlive the run.
    return [this, fileName = m_fileName, progress = std::move(progress)](WorkerThread &thread) {
        RunContext &context = thread.context();
        std::optional<Problem> problem;
        std::optional<ProjectFileReader> reader = ProjectFileReader::open(fileName, problem);
        if (!reader) {
            context.endWith(RunEnd::Failed, problem);
            return;
        }
        const qint64 total = reader->byteCount();
        thread.post([progress, total] { progress(0, total); });
        while (!reader->atEnd() && thread.waitForDelivery(BatchesAhead)) {
            QList<ProjectLine> lines = reader->nextLines(LinesPerBatch);
            if (lines.isEmpty())
                break;
            // Taken here, since the reader belongs to this thread and may have moved on when the
            // post runs.
            const qint64 read = reader->bytesRead();
            thread.post([this, &context, lines = std::move(lines)] { addLines(lines, context); });
            thread.post([progress, read, total] { progress(read, total); });
        }
    };
}

void ProjectLoad::addLines(const QList<ProjectLine> &lines, RunContext &context)
{
    // Lines read ahead of an Abort or a failing line are not added.
    if (context.cancelRequested())
        return;
    m_lineProblem = m_appender.append(lines);
    if (m_lineProblem)
        context.requestCancel();
}

RunOutcome ProjectLoad::outcome(const RunOutcome &workerOutcome) const
{
    if (m_lineProblem)
        return {RunEnd::Failed, m_lineProblem};
    return workerOutcome;
}
