#pragma once

#include "ProjectLine.h"
#include "RunContext.h"

#include <QList>
#include <QObject>
#include <QSemaphore>
#include <QString>

#include <memory>

class QThread;

// Reads and splits a project file on a worker thread. The lines arrive in batches as
// queued signals on the job's own thread, which adds them to the table; the worker
// stays a few batches ahead at most, so a large file is never held twice in memory.
class ProjectLoadJob : public QObject
{
    Q_OBJECT

public:
    explicit ProjectLoadJob(QObject *parent = nullptr);
    ~ProjectLoadJob() override;

    bool isRunning() const { return m_thread != nullptr; }
    // Starts reading with a context of its own; false while a load is on.
    bool start(const QString &fileName);
    // Asks the load to stop before its next batch. Returns at once.
    void requestCancel();
    // Ends the load with an error found while adding its lines (a field a column cannot take).
    void fail(const QString &message);
    // Asks the load to stop and waits for the worker; the queued batches, and
    // finished last, have all arrived when it returns.
    void stop();

signals:
    void linesRead(const QList<ProjectLine> &lines);
    // Bytes of the file read so far, of all of them.
    void progressChanged(qint64 read, qint64 total);
    // A read error comes as a failed outcome with the file's name and the reason.
    void finished(const RunOutcome &outcome);

private:
    void readAll(const QString &fileName, RunContext &context);
    bool waitForRoom(const RunContext &context);
    void workerEnded();

    QThread *m_thread = nullptr;
    std::shared_ptr<RunContext> m_context;
    QSemaphore m_room;
};
