#pragma once

#include "HarvestQuery.h"
#include "HarvestStrategy.h"
#include "PinDetailReader.h"

// The Keyword Search command: the pins the site finds for a phrase, read like
// Popular Pins; it needs a phrase and stops when the results run out.
class KeywordSearchHarvester : public HarvestStrategy
{
public:
    KeywordSearchHarvester(const QString &baseUrl, const HarvestQuery &query);

    const char *entryText() const override;
    std::optional<Problem> startProblem() const override;
    QString listUrl(int page) const override;
    bool listPageHasNoResults(const QString &page) const override;
    bool prefixesListContent() const override;
    std::optional<HarvestRow> workEntry(const QString &entry, RunFetcher &fetcher) const override;

private:
    QString m_searchTerm;
    QString m_sortWord;
    QString m_pPeriod;
    PinDetailReader m_reader;
};
