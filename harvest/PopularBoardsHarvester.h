#pragma once

#include "HarvestQuery.h"
#include "HarvestStrategy.h"

// The Popular Boards command: boards of a category, ranked by followers or pins.
class PopularBoardsHarvester : public HarvestStrategy
{
public:
    PopularBoardsHarvester(const QString &baseUrl, const HarvestQuery &query);

    const char *entryText() const override;
    QString listUrl(int page) const override;
    bool prefixesListContent() const override;
    std::optional<HarvestRow> workEntry(const QString &entry, RunFetcher &fetcher) const override;

private:
    QString m_sortBy;
    QString m_category;
};
