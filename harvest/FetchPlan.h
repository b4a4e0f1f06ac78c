#pragma once

#include <QString>
#include <QStringList>

// What a run will ask for, so that pages can be fetched ahead of it. Called from
// worker threads: implementations only read their own state.
class FetchPlan
{
public:
    virtual ~FetchPlan() = default;

    virtual int listPageCount() const = 0;
    virtual QString listPageUrl(int number) const = 0;
    // The detail pages the run will fetch for this list page, in order.
    virtual QStringList detailUrls(const QString &listPage) const = 0;
    // A list page after which the run reads no further page.
    virtual bool endsRun(const QString &listPage) const = 0;
};
