#pragma once

#include "HistoryStore.h"
#include "RunComparison.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QChart;
class QPalette;

// The charts of the history, built from what the store gives: a run's top 20 by a count, the
// largest movers between two runs, a run's items per category, and a count of chosen items over
// the runs of one query. Each names its axes and takes the palette it is drawn with.
namespace HistoryCharts {

constexpr int TopItems = 20;
constexpr int MostItemsOverTime = 10;

// The kind's count column with this caption, in any letter case; none for another text.
std::optional<int> countColumn(TableKind kind, const QString &caption);
// Whether the kind's rows have a category to count.
bool hasCategories(TableKind kind);
// "ann: A pin about cake ...": the user, then a short description, board name or pinner name.
QString itemLabel(TableKind kind, const QStringList &cells);

// The run's 20 largest values of the count, as horizontal bars, largest at the top.
std::unique_ptr<QChart> top(const RunSummary &run, const QList<QStringList> &rows, int countColumn,
                            const QPalette &palette);
// The 20 largest changes of the count between the two runs; new and gone items are left out.
std::unique_ptr<QChart> movers(const RunComparison::Trend &trend, int countColumn, const QPalette &palette);
// How many of the run's items each category holds.
std::unique_ptr<QChart> categories(const RunSummary &run, const QList<QStringList> &rows,
                                   const QPalette &palette);
// The count of each item over the runs that hold it, dated; at most 10 items, by their first appearance.
std::unique_ptr<QChart> overTime(const RunSummary &run,
                                 const QList<HistoryStore::ItemObservation> &observations, int countColumn,
                                 const QPalette &palette);

} // namespace HistoryCharts
