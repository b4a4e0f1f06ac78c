#pragma once

#include "HarvestRow.h"

#include <QString>

#include <optional>

class RunFetcher;

// The pin detail reading shared by Popular Pins and Keyword Search: the nine values
// of one pin's detail page, as a row of the reader's kind when its category and user
// were found.
class PinDetailReader
{
public:
    PinDetailReader(TableKind kind, QString baseUrl);

    std::optional<HarvestRow> read(const QString &entry, RunFetcher &fetcher) const;

private:
    TableKind m_kind;
    QString m_baseUrl;
};
