#pragma once

#include "Alert.h"
#include "Report.h"
#include "RunComparison.h"
#include "RunsTrend.h"

#include <QList>

// A report gathered from what the history gave: the trend table of two runs for every section but
// two, which come from beyond it and are added when the front end has them.
namespace ReportGathering {

// At most this many items in "Top risers", "New entrants" and "Rising fastest".
constexpr int ListedItems = 20;

// The report of a trend (RunReader::compare, or RunReader::alone for a run no run came before),
// every figure read from its table: the headline figures, "Top risers", "New entrants", "By
// category" for the kinds that have a Category, and the Movers and Top 20 charts as the History
// tab makes them.
Report ofTrend(RunComparison::Trend trend, const ReportProgram &program);

// "Rising fastest": the first ListedItems rows of a trend over many runs, in that trend's order
// (Per day, highest first), each with its Per day and its values as that trend's table holds them.
void addRisingFastest(Report &report, const RunsTrend::Trend &trend);
// "Alerts": the watch run's alerts, strongest first as the run's message lists them.
void addAlerts(Report &report, const QList<Alert> &alerts);

} // namespace ReportGathering
