#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What one Go command adds to the shared harvest run: its query values, list
// page URL, list-content variant and the work on one entry.
class HarvestStrategy
{
public:
    explicit HarvestStrategy(QString baseUrl);
    virtual ~HarvestStrategy();

    // The word for one entry in the item panel, "Pin " and the like.
    virtual QString entryWord() const = 0;
    // Tests made after the panels are cleared; false ends the run before any fetch.
    virtual bool mayStart();
    virtual QString listUrl(int page) const = 0;
    // Tests a fetched list page; true ends the run.
    virtual bool listPageEndsRun(const QString &page);
    // The boards and pinners lists put "sadf<div " before the list container's rest.
    virtual bool prefixesListContent() const = 0;
    // Reads the entry's detail page; a row when its key values were found.
    virtual std::optional<QStringList> workEntry(const QString &entry) const = 0;

    const QString &baseUrl() const { return m_baseUrl; }

private:
    QString m_baseUrl;
};
