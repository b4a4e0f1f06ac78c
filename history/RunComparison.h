#pragma once

#include "KindDescription.h"
#include "QueryWords.h"
#include "ResultTable.h"
#include "RunRecord.h"
#include "TableDesign.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Two runs of one kind compared item by item: which items are new, gone or stayed, and how the
// counts and ranks of those in both moved. Items match by their item id, which is their identity
// within the kind; a row without one is an item of its own run and matches nothing.
namespace RunComparison {

// One run's row as the comparison reads it.
struct ObservedRow
{
    qint64 item = 0;
    qint64 rank = 0;
    QString texts;  // the item's texts as the history keeps them
    QString counts; // the kind's count columns, as the history keeps them
};

// Two runs compared: A, the older, and B, with the trend table. The table belongs to the thread
// that compared; a window moves it to its own thread before it shows it.
struct Trend
{
    RunSummary older;
    RunSummary newer;
    std::unique_ptr<ResultTable> table;

    // Both runs' Max Results, when they differ, for a note above the table: its "outside" items
    // are those of the deeper run ranked past the other run's rows.
    struct Depths
    {
        int older = 0;
        int newer = 0;
    };
    std::optional<Depths> differentDepths() const;
};

// The count column (its index among the count columns) that orders the table: the one the newer
// run's query sorted by, else the first.
int orderingCount(const KindDescription &kind, const QueryWords &newerQuery);

// The trend table's columns for a kind and its ordering count O: "Status", "Rank change", then
// "O before", "O now", "O change", "O per day" and "O growth %", then the kind's item columns in
// their designed order; then, hidden at first (ColumnDef::visible false) for the grid's column
// chooser, the same five for each other count and "Rank before", "Rank now". The table holds every
// column, hidden ones too, and its exports write them all.
TableDesign design(TableKind kind, int orderingCount);

// The trend table of two runs of one kind and their rows. Of two runs with different Max Results,
// an item of the deeper one only, ranked past the other run's rows (ranks count from 1), is
// "outside" the other run rather than new or gone. Stayed items come by the ordering count's
// Change, largest first, then new items by its Now, then gone items by its Before, then outside
// items by the count in their run; ties keep rank order. Per day is the change over the days between the
// runs' starts, and empty for runs less than an hour apart, whose change says more than a day's rate of it.
std::unique_ptr<ResultTable> table(const RunSummary &olderRun, const QList<ObservedRow> &older,
                                   const RunSummary &newerRun, const QList<ObservedRow> &newer);

} // namespace RunComparison
