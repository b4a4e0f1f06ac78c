#include "HarvestRun.h"

#include "Globals.h"
#include "HarvestListener.h"
#include "KeywordSearchHarvester.h"
#include "MarkupCursor.h"
#include "PageFetcher.h"
#include "PopularBoardsHarvester.h"
#include "PopularPinsHarvester.h"
#include "TextHelpers.h"
#include "TopPinnersHarvester.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int EntriesPerPage = 16;

bool abortSet()
{
    return vantorel::abort.load() == 1;
}

// The closing texts of a run, whichever way it ends.
void showRunEnded(HarvestListener &listener)
{
    listener.progressStopped();
    listener.itemTextChanged(u"Done"_s);
}

} // namespace

HarvestRun::HarvestRun(std::unique_ptr<HarvestStrategy> strategy, int totItems)
    : m_strategy(std::move(strategy)), m_totItems(totItems)
{
    vantorel::abort.store(0);
}

HarvestRun::HarvestRun(const HarvestQuery &query, const QString &baseUrl)
    : HarvestRun(makeStrategy(query, baseUrl), query.totItems)
{
}

std::unique_ptr<HarvestStrategy> HarvestRun::makeStrategy(const HarvestQuery &query, const QString &baseUrl)
{
    switch (query.kind) {
    case HarvestKind::PopularPins:
        return std::make_unique<PopularPinsHarvester>(baseUrl, query);
    case HarvestKind::PopularBoards:
        return std::make_unique<PopularBoardsHarvester>(baseUrl, query);
    case HarvestKind::TopPinners:
        return std::make_unique<TopPinnersHarvester>(baseUrl, query);
    case HarvestKind::KeywordSearch:
        return std::make_unique<KeywordSearchHarvester>(baseUrl, query);
    }
    return nullptr;
}

int HarvestRun::pagesFor(int totItems)
{
    return totItems / EntriesPerPage;
}

HarvestEnd HarvestRun::run(HarvestListener &listener)
{
    listener.pageTextChanged(QString());
    listener.itemTextChanged(QString());
    HarvestEnd end = HarvestEnd::PagesDone;
    try {
        end = walkPages(listener);
    } catch (...) {
        showRunEnded(listener);
        throw;
    }
    showRunEnded(listener);
    return end;
}

HarvestEnd HarvestRun::walkPages(HarvestListener &listener)
{
    if (!m_strategy->mayStart())
        return HarvestEnd::NotStarted;
    const int totPages = pagesFor(m_totItems);
    listener.progressStarted(m_totItems);
    int cnt = 1;
    for (int i = 1; i <= totPages; ++i) {
        if (abortSet())
            return HarvestEnd::Aborted;
        listener.pageTextChanged(u"Page "_s + QString::number(i) + u" of "_s + QString::number(totPages));
        const QString page = MyGetContents(m_strategy->listUrl(i));
        if (m_strategy->listPageEndsRun(page))
            return HarvestEnd::NoResults;
        MarkupCursor s = entryList(page);
        while (s.find(u"</div") > 0) {
            if (abortSet())
                return HarvestEnd::Aborted;
            listener.itemTextChanged(m_strategy->entryWord() + QString::number(cnt) + u" of "_s +
                                     QString::number(m_totItems));
            // The element's length is deleted from the start of s, not from where it began.
            const QString st = trimControl(ParseITags(s.takeElement(u"div"), u"div")).toString();
            if (st.isEmpty())
                continue;
            if (const auto row = m_strategy->workEntry(st))
                listener.rowReady(*row);
            listener.progressChanged(cnt);
            ++cnt;
        }
    }
    return HarvestEnd::PagesDone;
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
