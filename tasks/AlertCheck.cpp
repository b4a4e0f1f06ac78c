/*
 * Checks a run against the earlier runs its rules look back on and collects an alert for each rule
 * that fires. The runs are held newest first, so index 0 stands for the checked run in the tables
 * of listings, in the start times and in each item's listings. The earlier runs' tables are filled
 * before the run's rows are walked, since each row is added and judged in one step. A failed read
 * or an unreadable row ends the check with an error and no partial list.
 */
#include "AlertCheck.h"

#include "ChartFigures.h"
#include "HistoryCells.h"
#include "HistoryConnection.h"
#include "KindDescription.h"
#include "RunReader.h"
#include "SideBySide.h"
#include "TrendFigures.h"

#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

// A run's listings as the rules read them, by item: the first listing of each.
class RunListings
{
public:
    // The counts of the kind, read with memory kept from row to row.
    explicit RunListings(const KindDescription &kind) : m_cells(kind) {}

    // The listing of the item; null where the run lists none, or none before.
    const RuleListing *add(qint64 item, qint64 rank, const QString &counts)
    {
        // Tested before the counts are parsed, so a repeated item costs no parsing and the first
        // listing stays.
        if (m_byItem.contains(item))
            return nullptr;
        RuleListing listing{rank, {}};
        for (const QStringView cell : m_cells.of(&counts))
            listing.counts.push_back(TrendFigures::numberOf(cell));
        return &m_byItem.emplace(item, std::move(listing)).first->second;
    }

    const RuleListing *of(qint64 item) const
    {
        const auto found = m_byItem.find(item);
        return found == m_byItem.end() ? nullptr : &found->second;
    }

private:
    TrendFigures::CountCells m_cells;
    // Its nodes stay where they are, for the listings handed out.
    std::unordered_map<qint64, RuleListing> m_byItem;
};

int earlierRunsLookedAt(const QList<AlertRule> &rules)
{
    // The longest look-back wins, so one read serves every rule: rules needing 1 and 3 earlier
    // runs give 3.
    int earlier = 0;
    for (const AlertRule &rule : rules)
        earlier = std::max(earlier, AlertRuleType::of(rule.kind).earlierRuns);
    return earlier;
}

} // namespace

namespace AlertCheck {

Result<QList<Alert>> check(HistoryConnection &connection, const QList<AlertRule> &rules,
                           const RunSummary &run, const QDateTime &now)
{
    if (rules.isEmpty())
        return QList<Alert>{};
    RunReader reader(connection);
    Result<QList<RunSummary>> runs = reader.runAndEarlier(run, earlierRunsLookedAt(rules));
    if (!runs)
        return failure(runs.error());
    if (runs->size() < 2)
        return QList<Alert>{};
    // For runs 1, 2, 3 with 3 being checked, this gives 3, 2, 1, and the earlier runs are then 2,
    // 1.
    std::reverse(runs->begin(), runs->end()); // newest first
    const QList<RunSummary> earlierRuns = runs->mid(1);
    // The earlier runs are read on a connection and a core of their own, beside this run.
    Result<QList<RunComparison::ObservedRow>> rows = failure(Problem{});
    // Each of the two tasks writes only its own result; both are read after the tasks have ended.
    Result<QList<QList<RunsTrend::Listing>>> earlier = failure(Problem{});
    runSideBySide([&] { rows = reader.observedRows(run); },
                  [&] {
                      // If the second connection cannot be opened, its error becomes the result
                      // and nothing is read on it.
                      earlier = connection.openReader().and_then(
                          [&](const std::unique_ptr<HistoryConnection> &other) {
                              return RunReader(*other).listings(earlierRuns);
                          });
                  });
    if (!rows)
        return failure(rows.error());
    if (!earlier)
        return failure(earlier.error());

    const KindDescription &kind = KindDescription::of(run.start.kind);
    std::vector<RunListings> listings(std::size_t(runs->size()), RunListings(kind));
    for (qsizetype index = 0; index < earlier->size(); ++index) {
        // Shifted by one because slot 0 belongs to the checked run: earlier run 0 fills slot 1.
        for (const RunsTrend::Listing &listing : earlier->at(index))
            listings[std::size_t(index + 1)].add(listing.item, listing.rank, listing.counts);
    }
    std::vector<QDateTime> starts;
    for (const RunSummary &each : std::as_const(*runs))
        starts.push_back(each.start.started);
    const int sortedCount = RunComparison::orderingCount(kind, run.start.query);
    const QList<const ColumnDef *> counts = TrendFigures::columnsWhere(kind, true);

    QList<Alert> alerts;
    // One object serves every row: all its listing slots are overwritten per item, while the start
    // times are shared by pointer and must not change during the loop.
    ItemRuns item{std::vector<const RuleListing *>(starts.size()), &starts};
    for (const RunComparison::ObservedRow &row : std::as_const(*rows)) {
        item.listings[0] = listings[0].add(row.item, row.rank, row.counts);
        if (!item.listings[0])
            continue;
        // A slot is null where that run did not list the item.
        for (std::size_t index = 1; index < listings.size(); ++index)
            item.listings[index] = listings[index].of(row.item);
        QStringList cells;
        for (const AlertRule &rule : rules) {
            const std::optional<RuleFiring> firing =
                AlertRuleType::of(rule.kind).check(rule, item, sortedCount);
            if (!firing)
                continue;
            // Joined at most once a row, and only when a rule fires, as most of the work would
            // otherwise go to rows without alerts.
            if (cells.isEmpty()) {
                Result<QStringList> joined = HistoryCells::join(kind, row.texts, row.counts);
                if (!joined)
                    return failure(reader.inRow(joined.error(), run.id, row.rank));
                cells = std::move(*joined);
            }
            const QString identity = cells.value(kind.identityColumn);
            // The identity belongs to the row, not the rule, so the remaining rules could not name
            // the item either.
            if (identity.isEmpty())
                break;
            alerts.append({run.start.watch, run.id, rule.text, identity,
                           ChartFigureMaking::itemLabel(kind.kind, cells), counts.at(firing->count)->caption,
                           firing->before, firing->now, now, HistoryCells::pictureCell(kind, row.texts)});
        }
    }
    return alerts;
}

} // namespace AlertCheck
