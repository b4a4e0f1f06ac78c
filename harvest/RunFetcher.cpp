/*
 * Supplies what the fetchers share: a blocking fetch on the calling thread, the passing on of
 * waiting times, and list pages treated as plain pages unless overridden.
 */
#include "RunFetcher.h"

#include "FetchSession.h"
#include "PageFetcher.h"
#include "RunContext.h"

RunFetcher::~RunFetcher() = default;

QString RunFetcher::listPage(int number, const QString &url)
{
    Q_UNUSED(number);
    return page(url);
}

void RunFetcher::reportWaiting(int seconds) const
{
    if (m_waitReporter)
        m_waitReporter(seconds);
}

QString RunFetcher::fetchInRun(const QString &url, RunContext &run, FetchSession &session) const
{
    FetchControl control;
    control.session = &session;
    control.proxy = session.proxy();
    control.waiting = [this](int seconds) { reportWaiting(seconds); };
    FetchResult result = MyGetContents(url, run, control);
    // The failure is recorded before returning, so the run has already ended when the caller sees
    // the text.
    if (result.failure)
        run.endWith(result.failure->end, result.failure->problem);
    return std::move(result.text);
}
