#pragma once

#include "CellNumber.h"
#include "KindDescription.h"
#include "QueryWords.h"
#include "RunRecord.h"
#include "TableDesign.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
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
    QString texts;      // the item's texts as the history keeps them, read only for the rows shown
    QStringList counts; // the kind's count columns, in designed order, as the table held them
};

// Two runs compared: A, the older, and B, with the trend table's rows.
struct Trend
{
    RunSummary older;
    RunSummary newer;
    QList<QStringList> rows;
};

// The trend table's columns for a kind: its item columns, "Status", then for each count column C
// "C before", "C now", "C change", "C per day" and "C growth %", then "Rank before", "Rank now"
// and "Rank change".
TableDesign design(TableKind kind);

// The count column (its index among the count columns) that orders the table: the one the newer
// run's query sorted by, else the first.
int orderingCount(const KindDescription &kind, const QueryWords &newerQuery);

// The trend table's rows: stayed items by the ordering count's Change, largest first, then new
// items by its Now, then gone items by its Before; ties keep rank order. `days` is the time
// between the two runs' starts; textCells gives the kind's item columns, in designed order, of a
// row's texts.
QList<QStringList> rows(const KindDescription &kind, const QueryWords &newerQuery,
                        const QList<ObservedRow> &older, const QList<ObservedRow> &newer, double days,
                        const std::function<QStringList(const QString &texts)> &textCells);

} // namespace RunComparison
