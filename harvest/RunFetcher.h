#pragma once

#include <QString>

#include <functional>

class FetchSession;
class RunContext;

// Fetches the pages of one run, in the order the run asks for them. A page that
// cannot be read at all ends the run through its context; the caller gets empty
// text and finishes its entry.
class RunFetcher
{
public:
    virtual ~RunFetcher();

    // The run's list page by its number (1 first).
    virtual QString listPage(int number, const QString &url);
    virtual QString page(const QString &url) = 0;

    // Told, on the run's thread, while the page the run waits for waits for a
    // throttled site: the seconds, then 0 when the wait is over.
    void setWaitReporter(std::function<void(int seconds)> reporter) { m_waitReporter = std::move(reporter); }

protected:
    void reportWaiting(int seconds) const;
    // Fetches on the calling thread within the run's session; a page that cannot be
    // read at all ends the run.
    QString fetchInRun(const QString &url, RunContext &run, FetchSession &session) const;

private:
    std::function<void(int seconds)> m_waitReporter;
};
