#pragma once

#include "HarvestQuery.h"
#include "HarvestStrategy.h"
#include "PinDetailReader.h"

// The Popular Pins command: pins of a category and period, ranked by a sort word.
class PopularPinsHarvester : public HarvestStrategy
{
public:
    PopularPinsHarvester(const QString &baseUrl, const HarvestQuery &query);

    const char *entryText() const override;
    QString listUrl(int page) const override;
    bool prefixesListContent() const override;
    std::optional<HarvestRow> workEntry(const QString &entry, RunFetcher &fetcher) const override;

private:
    QString m_sortWord;
    QString m_pPeriod;
    QString m_category;
    PinDetailReader m_reader;
};
