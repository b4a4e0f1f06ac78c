/*
 * Supplies the answers a command keeps unless it overrides them: no start problem, no list page
 * without results, and the detail link read from the entry.
 */
#include "HarvestStrategy.h"

#include "EntryReading.h"

HarvestStrategy::HarvestStrategy(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

HarvestStrategy::~HarvestStrategy() = default;

std::optional<Problem> HarvestStrategy::startProblem() const
{
    return std::nullopt;
}

bool HarvestStrategy::listPageHasNoResults(const QString &) const
{
    return false;
}

QString HarvestStrategy::detailUrl(const QString &entry) const
{
    return EntryReading::detailUrl(m_baseUrl, entry);
}
