#pragma once

#include "Result.h"
#include "ResultTable.h"
#include "RunRecord.h"
#include "TableDesign.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// A trend over many runs: the newest run and the runs before it, each the previous run of the next
// (RunReader::previousRun), and for every item any of them lists, how the count the newest run's
// query sorts by moved across them. Items match by their item id, as in a comparison of two runs.
namespace RunsTrend {

// One listing of an item in a run, as the trend reads a run's rows.
struct Listing
{
    qint64 item = 0;
    qint64 rank = 0;
    qint64 texts = 0; // the id of the item's texts as this run saw them
    QString counts;   // the kind's count columns, as the history keeps them
};

// The runs of a trend, oldest first (the newest last), and its table.
struct Trend
{
    QList<RunSummary> runs;
    // The count that the trend follows (its index among the kind's counts).
    int orderingCount = 0;
    std::unique_ptr<ResultTable> table;

    // "Repins"
    QString countCaption() const;
};

// The trend table's columns: the kind's item columns in designed order, then "Runs listed", "First",
// "Last", "Change", "Per day", "Acceleration" and "Values".
TableDesign design(TableKind kind, int orderingCount);
// The numbers of a Values cell, oldest first; none where a word is no number.
QList<double> valuesOf(QStringView cell);

// Every item of the runs' listings (listings[i] the rows of runs[i], runs oldest first): its
// listings one a run, a run that lists an item twice by its last listing in rank order.
class Items
{
public:
    Items(const QList<RunSummary> &runs, const QList<QList<Listing>> &listings);

    // The ids of the texts the table shows: each item's in the newest run that lists it.
    QList<qint64> textsShown() const;

    // The table, its texts as `texts` holds them by id. For each item: how many runs list it, its
    // first and last value and the change between them; Per day, the least-squares slope of its
    // values over the runs' start times; Acceleration, the Per day of the later half of the runs
    // less that of the earlier half (with an odd number of runs the middle one is in both); and its
    // values run by run, oldest first, separated by single spaces. A slope needs two values at
    // least an hour apart, else it is empty. Rows by Per day, highest first, empty ones last; ties
    // by the newest run that lists the item, then by its rank there. Texts that do not read back are
    // the problem of HistoryCells::readTexts, naming that run and the item's rank there.
    Result<std::unique_ptr<ResultTable>> table(const QHash<qint64, QString> &texts) const;

private:
    struct Seen
    {
        qint64 item = 0; // the listing's, kept here for sorting
        int run = 0;
        const Listing *listing = nullptr;
    };
    // An item's listings: m_seen[first, first + count), oldest run first.
    struct Span
    {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    const QList<RunSummary> &m_runs;
    std::vector<Seen> m_seen;
    std::vector<Span> m_items;
};

} // namespace RunsTrend
