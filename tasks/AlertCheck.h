#pragma once

#include "Alert.h"
#include "AlertRules.h"
#include "Result.h"
#include "RunRecord.h"

#include <QDateTime>
#include <QList>

class HistoryConnection;

namespace AlertCheck {

// The alerts the watch's run fires of its rules, each stamped `now`: every item of the run against
// its listings in the watch's earlier runs (each the previous run of the next), each rule at most
// once an item, in the order of the run's rows and then of the rules. None for a run without a
// previous run: a watch's first run sets the baseline. A row without a Pinterest link names no item
// and fires nothing; an item a run lists twice counts by its first listing there.
Result<QList<Alert>> check(HistoryConnection &connection, const QList<AlertRule> &rules,
                           const RunSummary &run, const QDateTime &now);

} // namespace AlertCheck
