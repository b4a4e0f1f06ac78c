/*
 * Builds the popular pins list URLs from the query's sort word, period and category, and leaves
 * the reading of each entry to the shared pin reader.
 */
#include "PopularPinsHarvester.h"

#include "KindDescription.h"
#include "QueryValues.h"

using namespace Qt::StringLiterals;

PopularPinsHarvester::PopularPinsHarvester(const QString &baseUrl, const HarvestQuery &query)
    : HarvestStrategy(baseUrl),
      m_sortWord(KindDescription::of(query.kind).query.sortWords.value(query.sortIndex)),
      m_pPeriod(QueryValues::periodValue(query.periodIndex)),
      m_category(QueryValues::categoryValue(query.categoryIndex)), m_reader(query.kind, baseUrl)
{
}

const char *PopularPinsHarvester::entryText() const
{
    //: The item panel during a harvest: the entry %1 of %2 on the list.
    return QT_TRANSLATE_NOOP("HarvestRun", "Pin %1 of %2");
}

// The run and the fetch plan both call this, and pages fetched ahead are matched by URL, so the
// same page number must give the same string throughout a run.
QString PopularPinsHarvester::listUrl(int page) const
{
    return baseUrl() + u"/popular_pins.aspx?p="_s + QString::number(page) + u"&by="_s + m_sortWord +
           u"&t="_s + m_pPeriod + u"&cat="_s + m_category;
}

bool PopularPinsHarvester::prefixesListContent() const
{
    return false;
}

std::optional<HarvestRow> PopularPinsHarvester::workEntry(const QString &entry, RunFetcher &fetcher) const
{
    return m_reader.read(entry, fetcher);
}
