/*
 * Turns a search phrase into list page URLs and hands each entry to the shared pin reader. The
 * phrase is trimmed once, on construction, so the start check and the URLs work on the same text.
 */
#include "KeywordSearchHarvester.h"

#include "EntryReading.h"
#include "KindDescription.h"
#include "QueryValues.h"
#include "TextHelpers.h"
#include "UrlEncoding.h"

using namespace Qt::StringLiterals;

KeywordSearchHarvester::KeywordSearchHarvester(const QString &baseUrl, const HarvestQuery &query)
    : HarvestStrategy(baseUrl), m_searchTerm(EntryReading::trimmed(query.phrase)),
      m_sortWord(KindDescription::of(query.kind).query.sortWords.value(query.sortIndex)),
      m_pPeriod(QueryValues::periodValue(query.periodIndex)), m_reader(query.kind, baseUrl)
{
}

const char *KeywordSearchHarvester::entryText() const
{
    //: The item panel during a harvest: the entry %1 of %2 on the list.
    return QT_TRANSLATE_NOOP("HarvestRun", "Pin %1 of %2");
}

std::optional<Problem> KeywordSearchHarvester::startProblem() const
{
    // Tests the trimmed phrase, so one of blanks only is refused as well, before any page is
    // fetched.
    if (m_searchTerm.isEmpty())
        return Problem::of(Problem::What::EmptyPhrase);
    return std::nullopt;
}

QString KeywordSearchHarvester::listUrl(int page) const
{
    // Encoded as a query value: a raw "&", "#", "+" or "%" would change the query itself.
    const QString q = encodedQueryValue(m_searchTerm);
    return baseUrl() + u"/search.aspx?q="_s + q + u"&p="_s + QString::number(page) + u"&by="_s + m_sortWord +
           u"&t="_s + m_pPeriod;
}

// Asked by the walk and, through the fetch plan, by worker threads at the same time, so it must
// depend on nothing but the page passed in.
bool KeywordSearchHarvester::listPageHasNoResults(const QString &page) const
{
    return containsAsciiLower(page, u"no results were found");
}

bool KeywordSearchHarvester::prefixesListContent() const
{
    return false;
}

std::optional<HarvestRow> KeywordSearchHarvester::workEntry(const QString &entry, RunFetcher &fetcher) const
{
    return m_reader.read(entry, fetcher);
}
