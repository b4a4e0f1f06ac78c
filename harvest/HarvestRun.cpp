#include "HarvestRun.h"

#include "HarvestListener.h"
#include "KeywordSearchHarvester.h"
#include "MarkupCursor.h"
#include "PopularBoardsHarvester.h"
#include "PopularPinsHarvester.h"
#include "TextHelpers.h"
#include "TopPinnersHarvester.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int EntriesPerPage = 16;

} // namespace

HarvestRun::HarvestRun(std::unique_ptr<HarvestStrategy> strategy, int totItems, RunContext &context)
    : m_strategy(std::move(strategy)), m_totItems(totItems), m_context(context), m_fetcher(context)
{
}

HarvestRun::HarvestRun(const HarvestQuery &query, const QString &baseUrl, RunContext &context)
    : HarvestRun(makeStrategy(query, baseUrl), query.totItems, context)
{
}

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
    return totItems / EntriesPerPage;
}

void HarvestRun::showEnded(HarvestListener &listener)
{
    listener.progressStopped();
    listener.itemTextChanged(u"Done"_s);
}

RunOutcome HarvestRun::run(HarvestListener &listener)
{
    listener.pageTextChanged(QString());
    listener.itemTextChanged(QString());
    const QString problem = m_strategy->startProblem();
    if (!problem.isEmpty())
        m_context.endWith(RunEnd::NotStarted, problem);
    else
        walkPages(listener);
    return m_context.outcome();
}

void HarvestRun::walkPages(HarvestListener &listener)
{
    const int totPages = pagesFor(m_totItems);
    listener.progressStarted(m_totItems);
    int cnt = 1;
    for (int i = 1; i <= totPages; ++i) {
        if (stopRequested())
            return;
        listener.pageTextChanged(u"Page "_s + QString::number(i) + u" of "_s + QString::number(totPages));
        const QString page = m_fetcher.page(m_strategy->listUrl(i));
        if (m_strategy->listPageHasNoResults(page)) {
            m_context.endWith(RunEnd::NoResults, u"No results were found"_s);
            return;
        }
        MarkupCursor s = entryList(page);
        while (s.find(u"</div") > 0) {
            if (stopRequested())
                return;
            listener.itemTextChanged(m_strategy->entryWord() + QString::number(cnt) + u" of "_s +
                                     QString::number(m_totItems));
            // The element's length is deleted from the start of s, not from where it began.
            const QString st = trimControl(ParseITags(s.takeElement(u"div"), u"div")).toString();
            if (st.isEmpty())
                continue;
            if (const auto row = m_strategy->workEntry(st, m_fetcher))
                listener.rowReady(*row);
            listener.progressChanged(cnt);
            ++cnt;
        }
    }
}

MarkupCursor HarvestRun::entryList(const QString &page) const
{
    MarkupCursor s(page);
    s.cutTo(u"hp_c_board");
    if (m_strategy->prefixesListContent())
        s = MarkupCursor(u"sadf<div "_s + s.text());
    s.narrowToInner(u"div");
    return s;
}
