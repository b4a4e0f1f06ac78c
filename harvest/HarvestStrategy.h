#pragma once

#include "HarvestRow.h"
#include "Problem.h"

#include <QString>

#include <optional>

class RunFetcher;

// What one Go command adds to the shared harvest run: its query values, list
// page URL, list-content variant and the work on one entry.
class HarvestStrategy
{
public:
    explicit HarvestStrategy(QString baseUrl);
    virtual ~HarvestStrategy();

    // The word for one entry in the item panel, "Pin " and the like.
    // "Pin %1 of %2": the item panel's text of an entry, marked in context "HarvestRun".
    virtual const char *entryText() const = 0;
    // Why the query cannot start, checked after the panels are cleared; none when it can.
    virtual std::optional<Problem> startProblem() const;
    virtual QString listUrl(int page) const = 0;
    // A fetched list page that says the results ran out ends the run.
    virtual bool listPageHasNoResults(const QString &page) const;
    // The boards and pinners lists put "sadf<div " before the list container's rest.
    virtual bool prefixesListContent() const = 0;
    // The detail page that workEntry will fetch for this entry.
    virtual QString detailUrl(const QString &entry) const;
    // Reads the entry's detail page; a row when its key values were found.
    virtual std::optional<HarvestRow> workEntry(const QString &entry, RunFetcher &fetcher) const = 0;

    const QString &baseUrl() const { return m_baseUrl; }

private:
    QString m_baseUrl;
};
