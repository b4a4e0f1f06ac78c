#pragma once

#include "HarvestEnd.h"
#include "HarvestQuery.h"
#include "HarvestStrategy.h"

#include <QString>

#include <memory>

class HarvestListener;
class MarkupCursor;

// The run frame shared by the four Go commands: list pages from Max Results, the
// walk over each page's entries, the abort checks and the status texts. Locking
// and restoring the window's controls is the caller's part.
class HarvestRun
{
public:
    // Creating a run clears vantorel::abort, as locking the controls does, so an
    // Abort pressed after the lock is never lost.
    HarvestRun(std::unique_ptr<HarvestStrategy> strategy, int totItems);
    HarvestRun(const HarvestQuery &query, const QString &baseUrl);

    static std::unique_ptr<HarvestStrategy> makeStrategy(const HarvestQuery &query, const QString &baseUrl);
    // 16 entries a list page, the fraction dropped.
    static int pagesFor(int totItems);

    // Runs on the calling thread until the pages are done or abort is found set.
    HarvestEnd run(HarvestListener &listener);

private:
    HarvestEnd walkPages(HarvestListener &listener);
    MarkupCursor entryList(const QString &page) const;

    std::unique_ptr<HarvestStrategy> m_strategy;
    int m_totItems;
};
