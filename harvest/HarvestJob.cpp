#include "HarvestJob.h"

#include "HarvestListener.h"
#include "HarvestRun.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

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
    void rowReady(const HarvestRow &row) override { emit m_job.rowReady(row); }

private:
    HarvestJob &m_job;
};

void runToEnd(HarvestRun &run, HarvestListener &listener, RunContext &context)
{
    try {
        run.run(listener);
    } catch (const std::exception &error) {
        context.endWith(RunEnd::Failed, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        context.endWith(RunEnd::Failed, u"The harvest stopped on an unknown error."_s);
    }
}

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

bool HarvestJob::start(const HarvestQuery &query, const QString &baseUrl, RunOptions options)
{
    if (isRunning())
        return false;
    // Made here, on the caller's thread, so an Abort pressed right after the start is never lost.
    auto context = std::make_shared<RunContext>();
    auto run = std::make_shared<HarvestRun>(query, baseUrl, *context, options);
    m_context = context;
    m_thread = QThread::create([this, run, context] {
        SignallingListener listener(*this);
        runToEnd(*run, listener, *context);
    });
    connect(m_thread, &QThread::finished, this, &HarvestJob::workerEnded);
    m_thread->start();
    return true;
}

void HarvestJob::requestCancel()
{
    if (m_context)
        m_context->requestCancel();
}

void HarvestJob::stop()
{
    if (!m_thread)
        return;
    requestCancel();
    // The worker never waits for this thread, so a plain wait cannot deadlock.
    m_thread->wait();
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
    emit finished(m_context->outcome());
}
