#pragma once

#include "HarvestQuery.h"
#include "HarvestRow.h"
#include "RunContext.h"
#include "RunOptions.h"

#include <QObject>
#include <QString>

#include <memory>

class QThread;

// Runs one harvest on a worker thread so the window stays responsive. The run's
// texts, progress and rows arrive as signals, queued to the job's own thread in
// the order the run produced them; finished comes last, with the run's outcome.
class HarvestJob : public QObject
{
    Q_OBJECT

public:
    explicit HarvestJob(QObject *parent = nullptr);
    ~HarvestJob() override;

    bool isRunning() const;
    // Starts a run with a context of its own; false (and nothing started) while a run is on.
    bool start(const HarvestQuery &query, const QString &baseUrl, RunOptions options = {});
    // Asks the run to stop; the current entry finishes first. Returns at once.
    void requestCancel();
    // Asks the run to stop and waits for the worker; the run's queued signals,
    // finished last, have all arrived when it returns.
    void stop();

signals:
    void pageTextChanged(const QString &text);
    void itemTextChanged(const QString &text);
    void progressStarted(int maximum);
    void progressChanged(int position);
    void progressStopped();
    void rowReady(const HarvestRow &row);
    void finished(const RunOutcome &outcome);

private:
    void workerEnded();

    QThread *m_thread = nullptr;
    std::shared_ptr<RunContext> m_context;
};
