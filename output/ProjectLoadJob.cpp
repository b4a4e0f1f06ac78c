/*
 * Runs one load at a time: start() gives a new thread a new context, readAll() emits batches from
 * that thread, and workerEnded() clears up and reports the outcome. m_room limits the batches
 * still queued: the worker takes a permit for each, and the job's own thread gives it back.
 */
#include "ProjectLoadJob.h"

#include "ProjectFileReader.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr int LinesPerBatch = 2000;
// Batches read ahead of the table: enough to keep both threads busy.
constexpr int BatchesAhead = 4;
constexpr int WaitSliceMs = 20;

} // namespace

ProjectLoadJob::ProjectLoadJob(QObject *parent) : QObject(parent) {}

ProjectLoadJob::~ProjectLoadJob()
{
    // Receivers hear nothing of what stop() still delivers; the thread's connection to
    // workerEnded() stays.
    disconnect(this, nullptr, nullptr, nullptr);
    stop();
    delete m_thread;
}

bool ProjectLoadJob::start(const QString &fileName)
{
    if (isRunning())
        return false;
    auto context = std::make_shared<RunContext>();
    m_context = context;
    // Back to exactly four permits, whatever an earlier, cancelled load left.
    m_room.acquire(m_room.available());
    m_room.release(BatchesAhead);
    m_thread = QThread::create([this, fileName, context] { readAll(fileName, *context); });
    connect(m_thread, &QThread::finished, this, &ProjectLoadJob::workerEnded);
    m_thread->start();
    return true;
}

void ProjectLoadJob::requestCancel()
{
    if (m_context)
        m_context->requestCancel();
}

void ProjectLoadJob::fail(const QString &message)
{
    if (m_context)
        m_context->endWith(RunEnd::Failed, message);
}

void ProjectLoadJob::stop()
{
    if (!m_thread)
        return;
    // Comes before the wait: this thread cannot give back room while it blocks, so a worker
    // waiting for room leaves only through the cancel.
    requestCancel();
    m_thread->wait();
    QCoreApplication::sendPostedEvents();
}

void ProjectLoadJob::readAll(const QString &fileName, RunContext &context)
{
    QString error;
    std::optional<ProjectFileReader> reader = ProjectFileReader::open(fileName, error);
    if (!reader) {
        context.endWith(RunEnd::Failed, error);
        return;
    }
    emit progressChanged(0, reader->byteCount());
    while (!reader->atEnd()) {
        if (!waitForRoom(context))
            return;
        QList<ProjectLine> lines = reader->nextLines(LinesPerBatch);
        if (lines.isEmpty())
            break;
        emit linesRead(lines);
        emit progressChanged(reader->bytesRead(), reader->byteCount());
        // Queued after the batch, so the room comes back once the table took it.
        QMetaObject::invokeMethod(
            this, [this] { m_room.release(); }, Qt::QueuedConnection);
    }
}

bool ProjectLoadJob::waitForRoom(const RunContext &context)
{
    // Waits in slices, so a cancel is noticed while the queue is full, as when a fifth batch waits
    // for the first to be taken.
    while (!m_room.tryAcquire(1, WaitSliceMs)) {
        if (context.cancelRequested())
            return false;
    }
    return !context.cancelRequested();
}

void ProjectLoadJob::workerEnded()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // Emitted last, with m_thread already null, so a receiver can call start() again.
    emit finished(m_context->outcome());
}
