#pragma once

#include "HarvestQuery.h"
#include "HarvestStrategy.h"

// The Top Pinners command: users ranked by followers, boards or pins.
class TopPinnersHarvester : public HarvestStrategy
{
public:
    TopPinnersHarvester(const QString &baseUrl, const HarvestQuery &query);

    const char *entryText() const override;
    QString listUrl(int page) const override;
    bool prefixesListContent() const override;
    std::optional<HarvestRow> workEntry(const QString &entry, RunFetcher &fetcher) const override;

private:
    QString m_sortBy;
};
