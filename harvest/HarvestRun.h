#pragma once

#include "HarvestQuery.h"
#include "HarvestStrategy.h"
#include "RunContext.h"
#include "RunFetcher.h"

#include <QString>

#include <memory>

class HarvestListener;
class MarkupCursor;

// The run frame shared by the four Go commands: list pages from Max Results, the
// walk over each page's entries, the checks of the run's stop request and the
// status texts. Locking and restoring the window's controls, showing the outcome's
// message and the closing texts (showEnded) are the caller's part, in that order.
class HarvestRun
{
public:
    HarvestRun(std::unique_ptr<HarvestStrategy> strategy, int totItems, RunContext &context);
    HarvestRun(const HarvestQuery &query, const QString &baseUrl, RunContext &context);

    static std::unique_ptr<HarvestStrategy> makeStrategy(const HarvestQuery &query, const QString &baseUrl);
    // 16 entries a list page, the fraction dropped.
    static int pagesFor(int totItems);
    // The texts every run ends with: the progress bar hidden, "Done" in the item panel.
    static void showEnded(HarvestListener &listener);

    // Runs on the calling thread until the pages are done or the run is asked to
    // stop. An error that escapes leaves through an exception.
    RunOutcome run(HarvestListener &listener);

private:
    bool stopRequested() const { return m_context.cancelRequested(); }
    void walkPages(HarvestListener &listener);
    MarkupCursor entryList(const QString &page) const;

    std::unique_ptr<HarvestStrategy> m_strategy;
    int m_totItems;
    RunContext &m_context;
    RunFetcher m_fetcher;
};
