#include "TableLoad.h"

#include "ProjectFileReader.h"
#include "ProjectRowAppender.h"

#include <deque>

namespace {

constexpr int LinesPerBatch = 2000;
// Batches read ahead of the table: enough to keep both threads busy.
constexpr int BatchesAhead = 4;
// Batches kept by the reading thread after it sent them: more than can be waiting or in use.
constexpr std::size_t BatchesKeptAfterSending = BatchesAhead + 2;

class ProjectFileSource : public TableLoad::Source
{
public:
    ProjectFileSource(ResultTable &table, const QString &fileName)
        : m_fileName(fileName), m_appender(std::make_shared<ProjectRowAppender>(table, fileName))
    {
    }

    std::optional<Problem> open() override
    {
        std::optional<Problem> problem;
        m_reader = ProjectFileReader::open(m_fileName, problem);
        return problem;
    }

    std::optional<Batch> next() override
    {
        if (m_reader->atEnd())
            return std::nullopt;
        QList<ProjectLine> lines = m_reader->nextLines(LinesPerBatch);
        std::optional<Problem> readProblem = m_reader->readProblem();
        if (lines.isEmpty() && !readProblem)
            return std::nullopt;
        keepUntilTaken(lines);
        return [appender = m_appender, lines = std::move(lines), readProblem = std::move(readProblem)] {
            std::optional<Problem> problem = appender->append(lines);
            return problem ? problem : readProblem;
        };
    }

    qint64 done() const override { return m_reader->bytesRead(); }
    qint64 total() const override { return m_reader->byteCount(); }
    void close() override { m_sent.clear(); }

private:
    // A shared copy of the lines, dropped here once the table is done with them: their memory is
    // then freed on this thread, which allocated it. Freed on the table's thread, it costs a lock
    // that this thread's reading takes too.
    void keepUntilTaken(const QList<ProjectLine> &lines)
    {
        m_sent.push_back(lines);
        if (m_sent.size() > BatchesKeptAfterSending)
            m_sent.pop_front();
    }

    QString m_fileName;
    std::optional<ProjectFileReader> m_reader;
    std::deque<QList<ProjectLine>> m_sent;
    // Used on the starting thread only, by the batches.
    std::shared_ptr<ProjectRowAppender> m_appender;
};

} // namespace

TableLoad::TableLoad(std::unique_ptr<Source> source) : m_source(std::move(source)) {}

TableLoad TableLoad::ofProjectFile(ResultTable &table, const QString &fileName)
{
    return TableLoad(std::make_unique<ProjectFileSource>(table, fileName));
}

Worker::Work TableLoad::work(Progress progress)
{
    return [this, source = m_source, progress = std::move(progress)](WorkerThread &thread) {
        RunContext &context = thread.context();
        if (std::optional<Problem> problem = source->open()) {
            source->close();
            context.endWith(RunEnd::Failed, std::move(problem));
            return;
        }
        const qint64 total = source->total();
        thread.post([progress, total] { progress(0, total); });
        while (thread.waitForDelivery(BatchesAhead)) {
            std::optional<Source::Batch> batch = source->next();
            if (!batch)
                break;
            const qint64 done = source->done();
            thread.post([this, &context, batch = std::move(*batch)] { add(batch, context); });
            thread.post([progress, done, total] { progress(done, total); });
        }
        source->close();
    };
}

void TableLoad::add(const Source::Batch &batch, RunContext &context)
{
    // Batches read ahead of an Abort or a failing row are not added.
    if (context.cancelRequested())
        return;
    m_rowProblem = batch();
    if (m_rowProblem)
        context.requestCancel();
}

RunOutcome TableLoad::outcome(const RunOutcome &workerOutcome) const
{
    if (m_rowProblem)
        return {RunEnd::Failed, m_rowProblem};
    return workerOutcome;
}
