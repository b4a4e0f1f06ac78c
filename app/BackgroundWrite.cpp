/*
 * Runs one file write on a worker and ties the window to it. start locks the controls, registers
 * this object with the host as the running work and starts the progress bar; the worker posts its
 * progress and finally its result back. writeFinished undoes all of this and hands the result to
 * the handler.
 */
#include "BackgroundWrite.h"

#include "MainStatusBar.h"
#include "RunHost.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int ProgressSteps = 1000;

} // namespace

BackgroundWrite::BackgroundWrite(MainStatusBar &statusBar, RunHost &host, QObject *parent)
    : QObject(parent), m_statusBar(statusBar), m_host(host)
{
    connect(&m_worker, &Worker::finished, this, &BackgroundWrite::writeFinished);
}

void BackgroundWrite::start(HarvestTab *tab, const QString &text, Write write, Done whenDone)
{
    m_tab = tab;
    m_done = std::move(whenDone);
    m_result = {};
    lock(true);
    m_host.setRunning(this);
    m_statusBar.startProgress(ProgressSteps);
    m_statusBar.setPageText(text);
    m_worker.start([this, write = std::move(write)](WorkerThread &thread) {
        const WriteWatch watch(thread.context(), [this, &thread](qint64 done, qint64 total) {
            thread.post([this, done, total] { showProgress(done, total); });
        });
        ExportResult result = write(watch);
        // Posted rather than assigned directly, so that m_result is not written from the worker's
        // thread.
        thread.post([this, result = std::move(result)] { m_result = result; });
    });
}

void BackgroundWrite::showProgress(qint64 done, qint64 total)
{
    // An unknown total of 0 is skipped, which also avoids dividing by it. With a total of 5000,
    // 2500 done gives step 500, and 1 done gives 0, raised to 1.
    if (total > 0)
        m_statusBar.setProgress(int(qMax<qint64>(1, done * ProgressSteps / total)));
}

void BackgroundWrite::lock(bool locked)
{
    if (m_tab)
        m_host.lockControls(*m_tab, locked);
    else
        m_host.lockWindow(locked);
}

void BackgroundWrite::writeFinished()
{
    lock(false);
    m_host.setRunning(nullptr);
    m_statusBar.stopProgress();
    m_statusBar.setPageText(tr("Done"));
    // The handler may start the next write.
    const Done done = std::move(m_done);
    done(m_result);
}

void BackgroundWrite::requestCancel()
{
    m_worker.requestCancel();
}

void BackgroundWrite::stopAndWait()
{
    m_worker.stop();
}
