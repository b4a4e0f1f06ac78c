#include "KeywordSearchHarvester.h"

#include "EntryReading.h"
#include "Globals.h"
#include "QueryValues.h"
#include "TextHelpers.h"

#include <QUrl>

using namespace Qt::StringLiterals;

KeywordSearchHarvester::KeywordSearchHarvester(const QString &baseUrl, const HarvestQuery &query)
    : HarvestStrategy(baseUrl), m_searchTerm(EntryReading::trimmed(query.phrase)),
      m_sortWord(HarvestChoices::pinSortItems().value(query.sortIndex)),
      m_pPeriod(QueryValues::periodValue(query.periodIndex)), m_reader(baseUrl)
{
}

QString KeywordSearchHarvester::entryWord() const
{
    return u"Pin "_s;
}

bool KeywordSearchHarvester::mayStart()
{
    if (!m_searchTerm.isEmpty())
        return true;
    ShowWarningMessage(u"Enter a keyword search phrase"_s);
    return false;
}

QString KeywordSearchHarvester::listUrl(int page) const
{
    // Encoded as a query value: a raw "&", "#", "+" or "%" would change the query itself.
    const QString q = QString::fromLatin1(QUrl::toPercentEncoding(m_searchTerm));
    return baseUrl() + u"/search.aspx?q="_s + q + u"&p="_s + QString::number(page) + u"&by="_s + m_sortWord +
           u"&t="_s + m_pPeriod;
}

bool KeywordSearchHarvester::listPageEndsRun(const QString &page)
{
    if (!asciiLower(page).contains(u"no results were found"))
        return false;
    ShowWarningMessage(u"No results were found"_s);
    vantorel::abort.store(1);
    return true;
}

bool KeywordSearchHarvester::prefixesListContent() const
{
    return false;
}

std::optional<QStringList> KeywordSearchHarvester::workEntry(const QString &entry) const
{
    return m_reader.read(entry);
}
