#include "HarvestStrategy.h"

HarvestStrategy::HarvestStrategy(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

HarvestStrategy::~HarvestStrategy() = default;

QString HarvestStrategy::startProblem() const
{
    return {};
}

bool HarvestStrategy::listPageHasNoResults(const QString &) const
{
    return false;
}
