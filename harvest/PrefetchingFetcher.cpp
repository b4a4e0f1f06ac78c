#include "PrefetchingFetcher.h"

#include "FetchPlan.h"
#include "FetchSession.h"
#include "RunContext.h"

#include <algorithm>

PrefetchingFetcher::PrefetchingFetcher(RunContext &run, FetchSession &session, const FetchPlan &plan,
                                       int workers)
    : m_run(run), m_session(session), m_plan(plan), m_window(WindowPerWorker * size_t(workers))
{
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { work(); });
}

PrefetchingFetcher::~PrefetchingFetcher()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const JobPtr &job : m_queue)
            job->abandoned = true;
        m_queue.clear();
        m_unqueuedDetails.clear();
        m_startedPrefix = 0;
    }
    m_changed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

bool PrefetchingFetcher::isDropped(const Job &job) const
{
    return m_stopping || job.abandoned || (m_run.cancelRequested() && !job.claimed);
}

void PrefetchingFetcher::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        JobPtr job;
        m_changed.wait(lock, [this, &job] {
            if (m_stopping)
                return true;
            job = nextJobLocked();
            return job != nullptr;
        });
        if (m_stopping)
            return;
        job->started = true;
        FetchResult result;
        QStringList details;
        bool continues = false;
        if (isDropped(*job)) {
            result.dropped = true;
        } else {
            lock.unlock();
            FetchControl control;
            control.session = &m_session;
            control.proxy = m_session.proxy();
            control.dropped = [this, job] { return isDropped(*job); };
            control.waiting = [this, job](int seconds) {
                {
                    const std::lock_guard waitingLock(m_mutex);
                    job->waitingSeconds = seconds;
                    job->waitingChanged = true;
                }
                m_changed.notify_all();
            };
            result = MyGetContents(job->url, m_run, control);
            if (isDropped(*job))
                result = FetchResult{{}, std::nullopt, true};
            // The list page's entries are known as soon as it arrives: their pages queue behind it.
            if (job->listNumber > 0 && !result.dropped) {
                details = m_plan.detailUrls(result.text);
                continues = !result.failure && !m_plan.endsRun(result.text);
            }
            lock.lock();
        }
        job->result = std::make_unique<FetchResult>(std::move(result));
        job->done = true;
        const auto at = std::find(m_queue.begin(), m_queue.end(), job);
        const bool wanted = at != m_queue.end() && !isDropped(*job);
        if (wanted && !details.isEmpty()) {
            m_unqueuedDetails.push_back(
                {job->listNumber, std::deque<QString>(details.begin(), details.end())});
            queueDetailsLocked();
        }
        // One list page more while the run is still on the page before this one, so
        // that the workers never run dry at a page break.
        if (wanted && continues) {
            m_lastListIn = std::max(m_lastListIn, job->listNumber);
            if (job->listNumber <= m_runPage + 1)
                queueListLocked(job->listNumber + 1);
        }
        m_changed.notify_all();
    }
}

void PrefetchingFetcher::queueDetailsLocked()
{
    while (!m_unqueuedDetails.empty() && m_queue.size() < QueuedPerWindow * m_window) {
        UnqueuedDetails &list = m_unqueuedDetails.front();
        // After the list page's details queued so far: before the next list page, if it is queued.
        auto at = std::find_if(m_queue.begin(), m_queue.end(), [&list](const JobPtr &queued) {
            return queued->listNumber > list.listNumber;
        });
        m_startedPrefix = std::min(m_startedPrefix, size_t(at - m_queue.begin()));
        while (!list.urls.empty() && m_queue.size() < QueuedPerWindow * m_window) {
            auto detail = std::make_shared<Job>();
            detail->url = std::move(list.urls.front());
            list.urls.pop_front();
            at = m_queue.insert(at, std::move(detail)) + 1;
        }
        if (list.urls.empty())
            m_unqueuedDetails.pop_front();
    }
}

PrefetchingFetcher::JobPtr PrefetchingFetcher::nextJobLocked()
{
    queueDetailsLocked();
    // The next list page first: its entries keep the workers busy across the page break.
    // A list page that is neither started nor abandoned is still queued.
    while (!m_listsToStart.empty() && (m_listsToStart.front()->started || m_listsToStart.front()->abandoned))
        m_listsToStart.pop_front();
    if (!m_listsToStart.empty())
        return m_listsToStart.front();
    m_startedPrefix = std::min(m_startedPrefix, m_queue.size());
    while (m_startedPrefix < m_queue.size() && m_queue[m_startedPrefix]->started)
        ++m_startedPrefix;
    // The pages started ahead of the run, fetched or in flight, stay within the window: a run
    // that works its pages slower than they arrive does not pile them up.
    if (m_startedPrefix >= m_window)
        return nullptr;
    return m_startedPrefix < m_queue.size() ? m_queue[m_startedPrefix] : nullptr;
}

void PrefetchingFetcher::queueListLocked(int number)
{
    if (number > m_plan.listPageCount() || number <= m_highestListQueued)
        return;
    enqueueLocked(m_plan.listPageUrl(number), number);
}

void PrefetchingFetcher::enqueueLocked(const QString &url, int listNumber)
{
    if (listNumber > 0)
        m_highestListQueued = std::max(m_highestListQueued, listNumber);
    auto job = std::make_shared<Job>();
    job->url = url;
    job->listNumber = listNumber;
    if (listNumber > 0)
        m_listsToStart.push_back(job);
    m_queue.push_back(std::move(job));
}

PrefetchingFetcher::JobPtr PrefetchingFetcher::claimLocked(const QString &url, int listNumber)
{
    // Details of earlier list pages will not be asked for once the run is on a later one.
    if (listNumber > 0) {
        while (!m_unqueuedDetails.empty() && m_unqueuedDetails.front().listNumber < listNumber)
            m_unqueuedDetails.pop_front();
    }
    queueDetailsLocked();
    const auto at = std::find_if(m_queue.begin(), m_queue.end(), [&](const JobPtr &job) {
        return job->listNumber == listNumber && job->url == url;
    });
    if (at == m_queue.end())
        return nullptr;
    // Pages queued before it would never be asked for.
    for (auto it = m_queue.begin(); it != at; ++it)
        (*it)->abandoned = true;
    JobPtr job = *at;
    job->claimed = true;
    // It stays queued until it is done, so a worker still picks it up and its entries queue behind it.
    const auto erased = size_t(at - m_queue.begin());
    m_queue.erase(m_queue.begin(), at);
    m_startedPrefix -= std::min(m_startedPrefix, erased);
    return job;
}

QString PrefetchingFetcher::take(const QString &url, int listNumber)
{
    std::unique_lock lock(m_mutex);
    JobPtr job = claimLocked(url, listNumber);
    if (!job && listNumber > 0) {
        // Not queued yet (the first page): queue it, so its entries follow it.
        for (const JobPtr &queued : m_queue)
            queued->abandoned = true;
        m_queue.clear();
        m_unqueuedDetails.clear();
        m_startedPrefix = 0;
        enqueueLocked(url, listNumber);
        job = m_queue.front();
        job->claimed = true;
        m_changed.notify_all();
    }
    if (!job) {
        lock.unlock();
        return fetchInRun(url, m_run, m_session);
    }
    // Only a wait still going on is shown: one that ended before the run got here is over.
    bool shown = false;
    job->waitingChanged = job->waitingSeconds > 0;
    for (;;) {
        if (job->waitingChanged) {
            job->waitingChanged = false;
            const int seconds = job->waitingSeconds;
            if (seconds > 0 || shown) {
                shown = seconds > 0;
                lock.unlock();
                reportWaiting(seconds);
                lock.lock();
            }
            continue;
        }
        if (job->done)
            break;
        m_changed.wait(lock);
    }
    FetchResult result = std::move(*job->result);
    const auto at = std::find(m_queue.begin(), m_queue.end(), job);
    if (at != m_queue.end()) {
        if (size_t(at - m_queue.begin()) < m_startedPrefix)
            --m_startedPrefix;
        m_queue.erase(at);
    }
    lock.unlock();
    // The window moved on: a worker may start the next page.
    m_changed.notify_all();
    // Dropped in the moment before the run claimed it: the run fetches it itself.
    if (result.dropped)
        return fetchInRun(url, m_run, m_session);
    if (result.failure)
        m_run.endWith(result.failure->end, result.failure->problem);
    return std::move(result.text);
}

QString PrefetchingFetcher::listPage(int number, const QString &url)
{
    {
        const std::lock_guard lock(m_mutex);
        m_runPage = number;
    }
    QString text = take(url, number);
    if (!m_run.cancelRequested() && !m_plan.endsRun(text)) {
        {
            const std::lock_guard lock(m_mutex);
            queueListLocked(number + 1);
            if (m_lastListIn > number)
                queueListLocked(number + 2);
        }
        m_changed.notify_all();
    }
    return text;
}

QString PrefetchingFetcher::page(const QString &url)
{
    return take(url, 0);
}
