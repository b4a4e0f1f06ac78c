#pragma once

#include "PageFetcher.h"
#include "RunFetcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class FetchPlan;
class FetchSession;
class RunContext;

// Fetches the run's pages ahead of it on a few worker threads, in the order the run
// will ask for them: the detail pages of the list page being worked, the next list
// page and, once it is in, its detail pages and the list page after it. The run still takes every page in its
// own order, so a failure is recorded when the run reaches its page, never earlier. After an abort, pages
// fetched ahead are dropped silently; the page the run is waiting for is not. Detail pages are
// fetched at most a window of a few pages per worker ahead of the run.
class PrefetchingFetcher : public RunFetcher
{
public:
    // Pages fetched ahead of the run, or in flight, for each worker at most.
    static constexpr size_t WindowPerWorker = 8;
    // Pages queued, fetched or not, for each page of the window at most: a list page's other
    // detail pages wait as addresses, so a list of 100,000 entries does not queue 100,000 jobs.
    static constexpr size_t QueuedPerWindow = 2;

    PrefetchingFetcher(RunContext &run, FetchSession &session, const FetchPlan &plan, int workers);
    // Drops what is still in flight and joins the workers.
    ~PrefetchingFetcher() override;

    QString listPage(int number, const QString &url) override;
    QString page(const QString &url) override;

private:
    struct Job
    {
        QString url;
        int listNumber = 0; // 0 for a detail page
        bool started = false;
        bool done = false;
        // Set once done: a long list queues many jobs, and most wait for their turn.
        std::unique_ptr<FetchResult> result;
        std::atomic<bool> claimed{false};   // the run waits for it: an abort no longer drops it
        std::atomic<bool> abandoned{false}; // the run will not ask for it
        int waitingSeconds = 0;
        bool waitingChanged = false;
    };
    using JobPtr = std::shared_ptr<Job>;

    // A list page's detail pages not queued yet, in order.
    struct UnqueuedDetails
    {
        int listNumber = 0;
        std::deque<QString> urls;
    };

    void work();
    bool isDropped(const Job &job) const;
    void enqueueLocked(const QString &url, int listNumber);
    // Queues waiting detail pages, in order, while the queue has room.
    void queueDetailsLocked();
    // Queues list page `number` unless it is past the last or queued already.
    void queueListLocked(int number);
    // The queued job for this page, the jobs before it abandoned; null when none.
    JobPtr claimLocked(const QString &url, int listNumber);
    QString take(const QString &url, int listNumber);
    // The job a worker takes next: the first list page not started, else the first
    // page not started; null when every queued page is started.
    JobPtr nextJobLocked();

    RunContext &m_run;
    FetchSession &m_session;
    const FetchPlan &m_plan;
    const size_t m_window;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<JobPtr> m_queue; // in the order the run will ask for the pages
    // So that picking a job costs no walk over the whole queue (a list page may hold
    // 100,000 entries): the first m_startedPrefix jobs of m_queue are started, and
    // m_listsToStart holds the list pages queued, in order, some perhaps started since.
    size_t m_startedPrefix = 0;
    std::deque<JobPtr> m_listsToStart;
    std::deque<UnqueuedDetails> m_unqueuedDetails; // behind the queued details of their list page
    std::atomic<bool> m_stopping{false};
    int m_runPage = 0;           // the list page the run works
    int m_highestListQueued = 0; // list pages are queued once, in order
    int m_lastListIn = 0;        // the last list page that arrived and leads on
    std::vector<std::thread> m_workers;
};
