#include "HarvestStrategy.h"

HarvestStrategy::HarvestStrategy(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

HarvestStrategy::~HarvestStrategy() = default;

bool HarvestStrategy::mayStart()
{
    return true;
}

bool HarvestStrategy::listPageEndsRun(const QString &)
{
    return false;
}
