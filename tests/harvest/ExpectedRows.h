#pragma once

#include "DemoWorld.h"
#include "HarvestQuery.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a harvest must give for the demonstration world's records, built from the
// records themselves: every entry the list pages show, and the rows of those
// entries whose key values the detail page holds.
struct ExpectedRun
{
    QList<QStringList> rows;
    int entries = 0;
    // Entries the run must have met, so each cleaning rule is seen at work.
    int countsBeyond32Bits = 0;
    int placeholderSources = 0;
    int entriesWithoutRow = 0;
};

class ExpectedRows
{
public:
    ExpectedRows(const DemoWorld &world, QString baseUrl);

    // The rows of list pages 1 to pages for the query; entryLimit cuts the walk short (abort).
    ExpectedRun forQuery(const HarvestQuery &query, int entryLimit = -1) const;

    static QString count(qint64 value);
    static QString freeText(const QString &pageText);

private:
    ExpectedRun pins(const QList<const DemoPin *> &ranked, int pages, int entryLimit) const;
    ExpectedRun boards(const QList<const DemoBoard *> &ranked, int pages, int entryLimit) const;
    ExpectedRun pinners(const QList<const DemoPinner *> &ranked, int pages, int entryLimit) const;

    const DemoWorld &m_world;
    QString m_baseUrl;
};
