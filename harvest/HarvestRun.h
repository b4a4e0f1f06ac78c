#pragma once

#include "FetchPlan.h"
#include "HarvestQuery.h"
#include "HarvestStrategy.h"
#include "RunContext.h"
#include "RunFetcher.h"
#include "RunOptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HarvestListener;
class MarkupCursor;

// The run frame shared by the four Go commands: list pages from Max Results, the
// walk over each page's entries, the checks of the run's stop request and the
// status texts. Locking and restoring the window's controls, showing the outcome's
// message and the closing texts (showEnded) are the caller's part, in that order.
// With more than one parallel request, pages are fetched ahead of the walk; the
// walk itself, and so everything it shows, stays that of the serial run.
class HarvestRun : private FetchPlan
{
public:
    HarvestRun(std::unique_ptr<HarvestStrategy> strategy, int totItems, RunContext &context,
               RunOptions options = {});
    HarvestRun(const HarvestQuery &query, const QString &baseUrl, RunContext &context,
               RunOptions options = {});
    ~HarvestRun() override;

    static std::unique_ptr<HarvestStrategy> makeStrategy(const HarvestQuery &query, const QString &baseUrl);
    // 16 entries a list page, the fraction dropped.
    static int pagesFor(int totItems);
    // The texts every run ends with: the progress bar hidden, "Done" in the item panel.
    static void showEnded(HarvestListener &listener, Wording wording);

    // Runs on the calling thread until the pages are done or the run is asked to
    // stop.
    RunOutcome run(HarvestListener &listener);
    // The same run over pages that the given fetcher hands out, with no site behind it.
    RunOutcome run(HarvestListener &listener, RunFetcher &fetcher);

private:
    // The panels cleared and the query checked; false when the run cannot start.
    bool start(HarvestListener &listener);
    bool stopRequested() const { return m_context.cancelRequested(); }
    void walkPages(HarvestListener &listener, RunFetcher &fetcher);
    void showItem(HarvestListener &listener, const QString &text);
    MarkupCursor entryList(QString page) const;
    // Gives visit the entries of a list page in order, as the run takes them (empty ones
    // included), one at a time so that a long page is not held twice; false when visit stopped.
    bool forEachEntry(QString page, const std::function<bool(const QString &)> &visit) const;

    int listPageCount() const override;
    QString listPageUrl(int number) const override;
    QStringList detailUrls(const QString &listPage) const override;
    bool endsRun(const QString &listPage) const override;

    std::unique_ptr<HarvestStrategy> m_strategy;
    int m_totItems;
    RunContext &m_context;
    RunOptions m_options;
    QString m_itemText; // what the item panel shows, back after a wait for the site
};
