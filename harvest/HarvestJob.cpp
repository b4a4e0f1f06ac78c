#include "HarvestJob.h"

#include "Globals.h"
#include "HarvestListener.h"
#include "HarvestRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int WaitSliceMs = 20;

// Hands the run's calls on as the job's signals.
class SignallingListener : public HarvestListener
{
public:
    explicit SignallingListener(HarvestJob &job) : m_job(job) {}

    void pageTextChanged(const QString &text) override { emit m_job.pageTextChanged(text); }
    void itemTextChanged(const QString &text) override { emit m_job.itemTextChanged(text); }
    void progressStarted(int maximum) override { emit m_job.progressStarted(maximum); }
    void progressChanged(int position) override { emit m_job.progressChanged(position); }
    void progressStopped() override { emit m_job.progressStopped(); }
    void rowReady(const QStringList &cells) override { emit m_job.rowReady(cells); }

private:
    HarvestJob &m_job;
};

} // namespace

HarvestJob::HarvestJob(QObject *parent) : QObject(parent) {}

HarvestJob::~HarvestJob()
{
    // Nobody is told of the end any more: the receivers may be going too.
    disconnect(this, nullptr, nullptr, nullptr);
    stop();
    delete m_thread;
}

bool HarvestJob::isRunning() const
{
    return m_thread != nullptr;
}

bool HarvestJob::start(const HarvestQuery &query, const QString &baseUrl)
{
    if (isRunning())
        return false;
    // Built here, on the caller's thread, so abort is cleared before Abort can be pressed.
    auto run = std::make_shared<HarvestRun>(query, baseUrl);
    m_end = HarvestEnd::PagesDone;
    m_errorText.clear();
    m_thread = QThread::create([this, run] {
        SignallingListener listener(*this);
        try {
            m_end = run->run(listener);
        } catch (const std::exception &error) {
            m_errorText = QString::fromLocal8Bit(error.what());
        } catch (...) {
            m_errorText = u"The harvest stopped on an unknown error."_s;
        }
    });
    connect(m_thread, &QThread::finished, this, &HarvestJob::workerEnded);
    m_thread->start();
    return true;
}

void HarvestJob::stop()
{
    if (!m_thread)
        return;
    vantorel::abort.store(1);
    // The worker may be waiting for this thread to show a message, so events keep
    // running until it ends; workerEnded may then clear m_thread in between.
    while (m_thread && !m_thread->wait(QDeadlineTimer(WaitSliceMs)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Delivers the run's last signals, in order, and with them finished.
    QCoreApplication::sendPostedEvents();
}

void HarvestJob::workerEnded()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    emit finished(m_end, m_errorText);
}
