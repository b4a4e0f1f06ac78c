#pragma once

#include "HarvestEnd.h"
#include "HarvestQuery.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

// Runs one harvest on a worker thread so the window stays responsive. The run's
// texts, progress and rows arrive as signals, queued to the job's own thread in
// the order the run produced them.
class HarvestJob : public QObject
{
    Q_OBJECT

public:
    explicit HarvestJob(QObject *parent = nullptr);
    ~HarvestJob() override;

    bool isRunning() const;
    // Clears abort and starts the run; false (and nothing started) while a run is on.
    bool start(const HarvestQuery &query, const QString &baseUrl);
    // Sets abort and waits for the worker: the current entry finishes first. Events
    // run meanwhile (user input excepted), so a message the worker shows is answered;
    // the run's queued signals, finished last, have all arrived when it returns.
    void stop();

signals:
    void pageTextChanged(const QString &text);
    void itemTextChanged(const QString &text);
    void progressStarted(int maximum);
    void progressChanged(int position);
    void progressStopped();
    void rowReady(const QStringList &cells);
    // After the worker ended; errorText is the message of an error that escaped the run.
    void finished(HarvestEnd end, const QString &errorText);

private:
    void workerEnded();

    QThread *m_thread = nullptr;
    HarvestEnd m_end = HarvestEnd::PagesDone;
    QString m_errorText;
};
