/*
 * Walks a harvest's list pages and their entries on the calling thread, and tells a prefetching
 * fetcher, through FetchPlan, what that walk will ask for. Each page goes from the fetcher through
 * entryList and forEachEntry to the strategy, whose rows go to the listener. The walk and the plan
 * share these steps, so both see the same entries in the same order. Plan methods are called from
 * worker threads while the walk runs, so they read only the strategy and m_totItems, which stay as
 * constructed; m_itemText belongs to the walk.
 */
#include "HarvestRun.h"

#include "FetchSession.h"
#include "HarvestListener.h"
#include "KeywordSearchHarvester.h"
#include "MarkupCursor.h"
#include "PageFetcher.h"
#include "PopularBoardsHarvester.h"
#include "PopularPinsHarvester.h"
#include "PrefetchingFetcher.h"
#include "SerialFetcher.h"
#include "TextHelpers.h"
#include "TopPinnersHarvester.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int EntriesPerPage = 16;

} // namespace

HarvestRun::HarvestRun(std::unique_ptr<HarvestStrategy> strategy, int totItems, RunContext &context,
                       RunOptions options)
    : m_strategy(std::move(strategy)), m_totItems(totItems), m_context(context), m_options(options)
{
    // PrefetchingFetcher starts this many threads and sizes its window by it, so the range is
    // enforced before a run can use the value. A negative delay becomes 0.
    m_options.parallelRequests = std::clamp(m_options.parallelRequests, RunOptions::MinParallelRequests,
                                            RunOptions::MaxParallelRequests);
    m_options.requestDelayMs = std::max(0, m_options.requestDelayMs);
}

HarvestRun::HarvestRun(const HarvestQuery &query, const QString &baseUrl, RunContext &context,
                       RunOptions options)
    : HarvestRun(makeStrategy(query, baseUrl), query.totItems, context, options)
{
}

HarvestRun::~HarvestRun() = default;

std::unique_ptr<HarvestStrategy> HarvestRun::makeStrategy(const HarvestQuery &query, const QString &baseUrl)
{
    switch (query.kind) {
    case TableKind::PopularPins:
        return std::make_unique<PopularPinsHarvester>(baseUrl, query);
    case TableKind::PopularBoards:
        return std::make_unique<PopularBoardsHarvester>(baseUrl, query);
    case TableKind::TopPinners:
        return std::make_unique<TopPinnersHarvester>(baseUrl, query);
    case TableKind::KeywordSearch:
        return std::make_unique<KeywordSearchHarvester>(baseUrl, query);
    }
    return nullptr;
}

int HarvestRun::pagesFor(int totItems)
{
    // Integer division: 40 items give 2 pages, 15 give none, and the walk then ends without asking
    // for a page.
    return totItems / EntriesPerPage;
}

void HarvestRun::showEnded(HarvestListener &listener, Wording wording)
{
    listener.progressStopped();
    listener.itemTextChanged(worded(wording, "HarvestRun", QT_TRANSLATE_NOOP("HarvestRun", "Done")));
}

bool HarvestRun::start(HarvestListener &listener)
{
    listener.pageTextChanged(QString());
    listener.itemTextChanged(QString());
    std::optional<Problem> problem = m_strategy->startProblem();
    if (!problem)
        return true;
    m_context.endWith(RunEnd::NotStarted, std::move(problem));
    return false;
}

RunOutcome HarvestRun::run(HarvestListener &listener, RunFetcher &fetcher)
{
    if (start(listener))
        walkPages(listener, fetcher);
    return m_context.outcome();
}

RunOutcome HarvestRun::run(HarvestListener &listener)
{
    // A refused query returns before the session and the worker threads are made.
    if (!start(listener))
        return m_context.outcome();
    // Both live for this run only: the workers are joined and the connections
    // closed before the outcome is handed back.
    FetchSession session(m_options.parallelRequests, std::chrono::milliseconds(m_options.requestDelayMs),
                         m_options.proxy);
    // Declared after the session it refers to, so that it is destroyed first, also when an
    // exception leaves the walk.
    std::unique_ptr<RunFetcher> fetcher;
    if (m_options.parallelRequests > 1) {
        const FetchPlan &plan = *this;
        fetcher = std::make_unique<PrefetchingFetcher>(m_context, session, plan, m_options.parallelRequests);
    } else
        fetcher = std::make_unique<SerialFetcher>(m_context, session);
    // 0 seconds ends the wait: the panel gets back the entry text that showItem kept, or stays
    // blank when no entry was shown yet.
    fetcher->setWaitReporter([this, &listener](int seconds) {
        listener.itemTextChanged(seconds > 0 ? waitingText(seconds, m_options.wording) : m_itemText);
        listener.siteWaitChanged(seconds);
    });
    walkPages(listener, *fetcher);
    // Joins workers that may still be fetching ahead, so none of them uses the context once the
    // outcome is read.
    fetcher.reset();
    return m_context.outcome();
}

void HarvestRun::showItem(HarvestListener &listener, const QString &text)
{
    m_itemText = text;
    listener.itemTextChanged(text);
}

void HarvestRun::walkPages(HarvestListener &listener, RunFetcher &fetcher)
{
    const int totPages = pagesFor(m_totItems);
    listener.progressStarted(m_totItems);
    // Runs on across the pages: after 16 entries on page 1, the first entry of page 2 is shown as
    // 17.
    int cnt = 1;
    for (int i = 1; i <= totPages; ++i) {
        if (stopRequested())
            return;
        //: The page panel during a harvest: the list page %1 of %2.
        listener.pageTextChanged(
            worded(m_options.wording, "HarvestRun", QT_TRANSLATE_NOOP("HarvestRun", "Page %1 of %2"))
                .arg(i)
                .arg(totPages));
        QString page = fetcher.listPage(i, m_strategy->listUrl(i));
        // Has to come before the page is moved into forEachEntry, after which its text can't be
        // relied on.
        if (m_strategy->listPageHasNoResults(page)) {
            m_context.endWith(RunEnd::NoResults, Problem::of(Problem::What::NoResults));
            return;
        }
        // The page moves into the walk: a cursor that copies it lets the original go.
        const bool stopped = !forEachEntry(std::move(page), [&](const QString &st) {
            if (stopRequested())
                return false;
            showItem(
                listener,
                worded(m_options.wording, "HarvestRun", m_strategy->entryText()).arg(cnt).arg(m_totItems));
            // An empty entry is shown but not counted, so the entry after it takes the same
            // number.
            if (st.isEmpty())
                return true;
            // An entry without a row still counts as worked: the progress and cnt move on all the
            // same.
            if (const auto row = m_strategy->workEntry(st, fetcher))
                listener.rowReady(*row);
            listener.progressChanged(cnt);
            ++cnt;
            return true;
        });
        if (stopped)
            return;
    }
}

bool HarvestRun::forEachEntry(QString page, const std::function<bool(const QString &)> &visit) const
{
    MarkupCursor s = entryList(std::move(page));
    // Running out of closing tags is the normal end and returns true; false is kept for a visitor
    // that stopped the walk.
    while (s.find(u"</div") > 0) {
        // The element's length is deleted from the start of s, not from where it began.
        if (!visit(trimControl(ParseITags(s.takeElement(u"div"), u"div")).toString()))
            return false;
        s.releasePassedText();
    }
    return true;
}

int HarvestRun::listPageCount() const
{
    return pagesFor(m_totItems);
}

QString HarvestRun::listPageUrl(int number) const
{
    return m_strategy->listUrl(number);
}

// PrefetchingFetcher hands out a page only for an identical URL, so these have to equal what
// workEntry asks for. A URL that differs is fetched again by the run itself, and the page fetched
// ahead is wasted.
QStringList HarvestRun::detailUrls(const QString &listPage) const
{
    QStringList urls;
    if (m_strategy->listPageHasNoResults(listPage))
        return urls;
    forEachEntry(listPage, [&](const QString &st) {
        // An entry whose link leaves the site is worked without a fetch.
        if (QString url = st.isEmpty() ? QString() : m_strategy->detailUrl(st); !url.isEmpty())
            urls.append(std::move(url));
        return true;
    });
    return urls;
}

bool HarvestRun::endsRun(const QString &listPage) const
{
    return m_strategy->listPageHasNoResults(listPage);
}

// The prefix goes in after the cut and before the narrowing: it puts a div opening of its own in
// front of the remaining text, which changes what narrowToInner takes as the container.
MarkupCursor HarvestRun::entryList(QString page) const
{
    MarkupCursor s(std::move(page));
    s.cutTo(u"hp_c_board");
    if (m_strategy->prefixesListContent())
        s = MarkupCursor(u"sadf<div "_s + s.text());
    s.narrowToInner(u"div");
    return s;
}
