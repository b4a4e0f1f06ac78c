#pragma once

#include "HarvestRow.h"

#include <QString>

#include <optional>

class RunFetcher;

// The pin detail reading shared by Popular Pins and Keyword Search: the nine values
// of one pin's detail page, as a row when its category and user were found.
class PinDetailReader
{
public:
    explicit PinDetailReader(QString baseUrl);

    std::optional<HarvestRow> read(const QString &entry, RunFetcher &fetcher) const;

private:
    QString m_baseUrl;
};
