/*
 * Keeps the list of rows a view shows over a table's records, filtered, then sorted or grouped,
 * and follows the table as records come, change and go. An entry in m_rows.rows is a record index
 * when it is zero or more, and otherwise names an entry of m_rows.groups. buildRows() computes the
 * whole list from the current filter, sort keys, group columns and expanded paths. Changes to the
 * shown rows are announced by a signal before and one after, so listeners can still read the old
 * rows at the first. A removal or clearing of records comes in two calls, which must arrive in
 * order.
 */
#include "RowProjection.h"

#include "FilterEvaluator.h"
#include "ResultTable.h"
#include "RowOrdering.h"
#include "ThresholdList.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Stands before each value in a group path, so nested values without this character cannot run
// together: "ab" then "c" and "a" then "bc" give different paths.
constexpr QChar pathSeparator = QChar(0x1F);

// More scattered insertions than this into a sorted view are announced as one rebuild.
constexpr int maxInsertionRuns = 32;
// More scattered removals than this are announced as one reset: each removal would cost the views
// a pass over every row.
constexpr int maxRemovalRuns = 32;

} // namespace

RowProjection::RowProjection(const ResultTable *table, QObject *parent)
    : QObject(parent), m_table(table), m_knownRecords(table->recordCount())
{
    // The rows are built from the record count taken above, before the connections below start to
    // report changes against that count.
    m_rows = buildRows();
    connect(table, &ResultTable::recordsAppended, this, &RowProjection::recordsAppended);
    connect(table, &ResultTable::recordsChanged, this, &RowProjection::recordsChanged);
    connect(table, &ResultTable::recordsAboutToBeRemoved, this, &RowProjection::recordsAboutToBeRemoved);
    connect(table, &ResultTable::recordsRemoved, this, &RowProjection::recordsRemoved);
    connect(table, &ResultTable::aboutToBeCleared, this, &RowProjection::aboutToBeCleared);
    connect(table, &ResultTable::cleared, this, &RowProjection::cleared);
}

RowProjection::~RowProjection() = default;

// --- building ------------------------------------------------------------------------------

bool RowProjection::passes(int record) const
{
    // Evaluates a range of one record, so the answer is the first and only entry. An ineffective
    // filter lets every record through without an evaluator.
    return !m_filter.isEffective() ||
           FilterEvaluator(m_table->cellColumns()).evaluate(m_filter.root(), record, record + 1).front();
}

// One flag per record of the half-open range from first to end; the flag of a record is at record
// - first, not at the record's own index.
std::vector<char> RowProjection::passing(int first, int end) const
{
    if (!m_filter.isEffective())
        return std::vector<char>(static_cast<std::size_t>(end - first), 1);
    return FilterEvaluator(m_table->cellColumns()).evaluate(m_filter.root(), first, end);
}

// Computes the rows afresh without touching m_rows, so callers can compare the result with the old
// rows before they announce anything. It covers m_knownRecords records, not whatever the table
// holds by now. With allExpanded, every group is opened regardless of m_expandedGroups.
RowMap RowProjection::buildRows(bool allExpanded) const
{
    RowMap map;
    LargeVector<int> records;
    const std::vector<char> pass = passing(0, m_knownRecords);
    records.reserve(pass.size());
    // Collected in ascending index order, which is the whole result in insertion order and the
    // tie-breaking order for RowOrdering::sort().
    for (int record = 0; record < m_knownRecords; ++record) {
        if (pass[static_cast<std::size_t>(record)])
            records.push_back(record);
    }
    if (insertionOrdered()) {
        map.rows = std::move(records);
        return map;
    }
    // Grouped columns sort first (in their own direction when they are sorted too).
    QList<SortKey> order;
    // With group column 2 and sort keys 5 ascending, 2 descending, the order becomes 2 descending,
    // 5 ascending. Equal values of a group column must end up next to each other, or one group
    // would be split into several.
    for (int column : m_groupColumns) {
        const auto sorted = std::find_if(m_sortKeys.begin(), m_sortKeys.end(),
                                         [column](const SortKey &key) { return key.column == column; });
        order.append({column, sorted != m_sortKeys.end() && sorted->descending});
    }
    for (const SortKey &key : m_sortKeys) {
        if (!m_groupColumns.contains(key.column))
            order.append(key);
    }
    // A single key needs no rank array. Grouping does need one, because addGroupRows() finds its
    // group limits by rank.
    if (order.size() == 1 && m_groupColumns.isEmpty()) {
        RowOrdering::sortByColumn(records,
                                  m_table->cellColumns()[static_cast<std::size_t>(order.front().column)],
                                  order.front().descending);
        map.rows = std::move(records);
        return map;
    }
    std::vector<LargeVector<int>> ranks;
    std::vector<RowOrdering::Key> keys;
    // The keys hold pointers to elements of ranks. Without this reserve a later push_back could
    // reallocate the vector and leave the earlier pointers dangling.
    ranks.reserve(static_cast<std::size_t>(order.size()));
    for (const SortKey &key : order) {
        ranks.push_back(RowOrdering::ranks(m_table->cellColumns()[static_cast<std::size_t>(key.column)],
                                           records, m_knownRecords));
        keys.push_back({&ranks.back(), key.descending});
    }
    RowOrdering::sort(records, keys);
    if (m_groupColumns.isEmpty()) {
        map.rows = std::move(records);
        return map;
    }
    addGroupRows(map, records, ranks, 0, records.size(), 0, QString(), allExpanded);
    return map;
}

// Appends the rows for records[begin, end), which already agree in all group columns above this
// level. Each group adds its own row and then, if expanded, its contents through a recursive call,
// so the rows come out in depth-first order.
void RowProjection::addGroupRows(RowMap &map, const LargeVector<int> &records,
                                 const std::vector<LargeVector<int>> &ranks, std::size_t begin,
                                 std::size_t end, int level, const QString &outerPath, bool allExpanded) const
{
    // Below the innermost group column only the records themselves are left, in sorted order.
    if (level == m_groupColumns.size()) {
        map.rows.insert(map.rows.end(), records.begin() + static_cast<std::ptrdiff_t>(begin),
                        records.begin() + static_cast<std::ptrdiff_t>(end));
        return;
    }
    // buildRows() puts the group columns at the front of the order, so the level is also the index
    // of that column's ranks.
    const LargeVector<int> &levelRanks = ranks[static_cast<std::size_t>(level)];
    const int column = m_groupColumns.at(level);
    std::size_t groupStart = begin;
    while (groupStart < end) {
        const int rank = levelRanks[static_cast<std::size_t>(records[groupStart])];
        // Records of one rank are adjacent after the sort, so a group ends where the rank changes.
        // The search stops at end to stay inside the outer group.
        std::size_t groupEnd = groupStart + 1;
        while (groupEnd < end && levelRanks[static_cast<std::size_t>(records[groupEnd])] == rank)
            ++groupEnd;
        RowGroup group;
        group.column = column;
        group.level = level;
        // Cells that share a rank may still differ in spelling; the first record in sorted order
        // lends the group its text.
        group.value = m_table->cellColumns()[static_cast<std::size_t>(column)].text(records[groupStart]);
        group.path = outerPath + pathSeparator + group.value.toCaseFolded();
        // Counts the records of all nested groups too, whether or not the group is expanded.
        group.recordCount = static_cast<int>(groupEnd - groupStart);
        group.expanded = allExpanded || m_expandedGroups.contains(group.path);
        // Group 0 is stored as -1 and group 3 as -4, so no group entry can be taken for record 0.
        // The entry must be pushed before the group, while the size is still the new group's
        // index.
        map.rows.push_back(-1 - static_cast<int>(map.groups.size()));
        map.groups.push_back(group);
        if (group.expanded)
            addGroupRows(map, records, ranks, groupStart, groupEnd, level + 1, group.path, allExpanded);
        groupStart = groupEnd;
    }
}

void RowProjection::rebuild()
{
    emit rowsAboutToBeReset();
    m_rows = buildRows();
    emit rowsReset();
}

// Inserts entries before row first and announces the inclusive range: three entries at row 5 are
// rows 5 to 7. An empty list is left out, as its last row would lie before its first.
void RowProjection::insertRows(int first, const std::vector<int> &entries)
{
    if (entries.empty())
        return;
    const int last = first + static_cast<int>(entries.size()) - 1;
    emit rowsAboutToBeInserted(first, last);
    m_rows.rows.insert(m_rows.rows.begin() + first, entries.begin(), entries.end());
    emit rowsInserted(first, last);
}

// Both ends are inclusive, hence the + 1 for the erase, whose end is exclusive.
void RowProjection::removeRows(int first, int last)
{
    emit rowsAboutToBeRemoved(first, last);
    m_rows.rows.erase(m_rows.rows.begin() + first, m_rows.rows.begin() + last + 1);
    emit rowsRemoved(first, last);
}

// --- following the table -------------------------------------------------------------------

void RowProjection::recordsAppended(int first, int count)
{
    // Records already counted are skipped: with 10 known, an append of 5 from record 8 ends at 13
    // and leaves only 10, 11 and 12 as new.
    const int end = first + count;
    if (end <= m_knownRecords)
        return;
    first = std::max(first, m_knownRecords);
    m_knownRecords = end;
    if (insertionOrdered() && !m_filter.isEffective()) {
        // The common case while harvesting: every new record is a new last row.
        const int firstRow = rowCount();
        const int lastRow = firstRow + end - first - 1;
        emit rowsAboutToBeInserted(firstRow, lastRow);
        for (int record = first; record < end; ++record)
            m_rows.rows.push_back(record);
        emit rowsInserted(firstRow, lastRow);
        return;
    }
    if (insertionOrdered()) {
        // The new records have the highest indices, so those that pass go after all present rows
        // and only they need to be evaluated.
        const std::vector<char> pass = passing(first, end);
        std::vector<int> shown;
        for (int record = first; record < end; ++record) {
            if (pass[static_cast<std::size_t>(record - first)])
                shown.push_back(record);
        }
        insertRows(rowCount(), shown);
        return;
    }
    if (!m_groupColumns.isEmpty()) {
        rebuild(); // group rows change their counts
        return;
    }
    // Sorted: the old rows keep their order, the new records fall in between.
    RowMap built = buildRows();
    // Counts the unbroken stretches of new records in the built order. With first = 7, the rows 0,
    // 7, 8, 1, 9 hold two: 7, 8 and 9.
    int runs = 0;
    for (std::size_t i = 0; i < built.rows.size(); ++i) {
        if (built.rows[i] >= first && (i == 0 || built.rows[i - 1] < first))
            ++runs;
    }
    if (runs > maxInsertionRuns) {
        emit rowsAboutToBeReset();
        m_rows = std::move(built);
        emit rowsReset();
        return;
    }
    std::size_t i = 0;
    while (i < built.rows.size()) {
        if (built.rows[i] < first) {
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < built.rows.size() && built.rows[runEnd] >= first)
            ++runEnd;
        // Working from the front, all rows before i are already in place, so the position in the
        // built order is also the right row in m_rows at this moment.
        insertRows(static_cast<int>(i),
                   std::vector<int>(built.rows.begin() + static_cast<std::ptrdiff_t>(i),
                                    built.rows.begin() + static_cast<std::ptrdiff_t>(runEnd)));
        i = runEnd;
    }
}

void RowProjection::recordsChanged(const QList<int> &records)
{
    QList<int> known;
    for (int record : records) {
        // A record not yet counted has no row here; recordsAppended() brings it in with its
        // current cells.
        if (record < m_knownRecords)
            known.append(record);
    }
    if (known.isEmpty())
        return;
    // A change can move a record to another group and alter counts. In a sorted view recordMoved()
    // relies on just one record being out of place, so several changes are handled by one rebuild.
    if (!m_groupColumns.isEmpty() || (!insertionOrdered() && known.size() > 1)) {
        rebuild();
        return;
    }
    for (int record : known) {
        if (insertionOrdered())
            recordChangedInPlace(record);
        else
            recordMoved(record);
    }
}

// Insertion order: a record keeps its place and only the filter may show or hide it. A record
// being filled cell by cell (appended first, written after) stays linear under a filter.
void RowProjection::recordChangedInPlace(int record)
{
    // The rows ascend in insertion order, so one search gives both the record's row and, if it is
    // hidden, the row it would take. With rows 0, 2, 5, record 3 finds row 2 and goes between 2
    // and 5. A hidden record that still fails the filter causes no signal.
    const auto found = std::lower_bound(m_rows.rows.begin(), m_rows.rows.end(), record);
    const int row = static_cast<int>(found - m_rows.rows.begin());
    const bool shown = found != m_rows.rows.end() && *found == record;
    const bool pass = passes(record);
    if (pass && !shown)
        insertRows(row, {record});
    else if (!pass && shown)
        removeRows(row, row);
    else if (shown)
        emit rowsChanged(row, row);
}

// Sorted: the other records keep their order, so the record leaves its row and takes its new one.
void RowProjection::recordMoved(int record)
{
    // The old row comes from m_rows, the new one from a fresh build with the changed cell. Either
    // is -1 when the filter hides the record, and if both are, nothing is announced.
    const int oldRow = rowOfRecord(record);
    RowMap built = buildRows();
    const auto found = std::find(built.rows.begin(), built.rows.end(), record);
    const int newRow = found == built.rows.end() ? -1 : static_cast<int>(found - built.rows.begin());
    if (oldRow >= 0 && oldRow == newRow) {
        emit rowsChanged(oldRow, oldRow);
        return;
    }
    // Removal has to come first, because newRow counts rows without the old one. When A moves
    // behind C in A, B, C, D, its new row is 2: after the removal B, C, D is left, and inserting
    // at 2 gives B, C, A, D.
    if (oldRow >= 0)
        removeRows(oldRow, oldRow);
    if (newRow >= 0)
        insertRows(newRow, {record});
}

// First half of a removal, while the record indices are still the old ones. Either the rows go at
// once, or a reset is opened here and m_pendingRemoval tells recordsRemoved() how to finish it.
void RowProjection::recordsAboutToBeRemoved(const QList<int> &records)
{
    if (!m_groupColumns.isEmpty()) {
        emit rowsAboutToBeReset();
        m_pendingRemoval = PendingRemoval::Rebuild;
        return;
    }
    // A flag per record makes each row's test a single lookup. There are no group rows past the
    // check above, so every entry can serve as an index.
    std::vector<char> removed(static_cast<std::size_t>(m_knownRecords), 0);
    for (int record : records) {
        if (record < m_knownRecords)
            removed[static_cast<std::size_t>(record)] = 1;
    }
    const auto isRemoved = [this, &removed](int row) {
        return removed[static_cast<std::size_t>(m_rows.rows[static_cast<std::size_t>(row)])] != 0;
    };
    int runs = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRemoved(row) && (row == 0 || !isRemoved(row - 1)))
            ++runs;
    }
    if (runs > maxRemovalRuns) {
        emit rowsAboutToBeReset();
        m_pendingRemoval = PendingRemoval::Compact;
        return;
    }
    // From the end, so the rows before each run keep their numbers.
    int row = rowCount() - 1;
    while (row >= 0) {
        if (!isRemoved(row)) {
            --row;
            continue;
        }
        // The inner loop moves row up to the start of the run. With rows 1, 2 and 5 to go, row 5
        // is removed first, then rows 1 to 2.
        const int last = row;
        while (row > 0 && isRemoved(row - 1))
            --row;
        removeRows(row, last);
        --row;
    }
}

// Second half of a removal: the remaining records have moved down to fill the gaps, and the rows
// must be renumbered to match. The records must be in ascending order for the binary search.
void RowProjection::recordsRemoved(const QList<int> &records)
{
    const int knownBefore = m_knownRecords;
    // Number of removed records with a lower index, which is how far a record moves down: after
    // removing 2 and 5, record 3 becomes 2 and record 7 becomes 5.
    const auto below = [&records](int record) {
        return static_cast<int>(std::lower_bound(records.begin(), records.end(), record) - records.begin());
    };
    // Only removed records that were counted here reduce the count: with 10 known, removing 3 and
    // 12 leaves 9.
    m_knownRecords -= below(m_knownRecords);
    // Taking the value also resets it, so the next removal starts without a leftover reset.
    const PendingRemoval pending = std::exchange(m_pendingRemoval, PendingRemoval::None);
    if (pending == PendingRemoval::Rebuild) {
        m_rows = buildRows();
        emit rowsReset();
        return;
    }
    if (pending == PendingRemoval::Compact) {
        // New index of every old record, -1 for the removed ones: one pass instead of a search per row.
        std::vector<int> newIndex(static_cast<std::size_t>(knownBefore));
        int removedSoFar = 0;
        auto next = records.begin();
        // With records 1 and 4 of six removed, the table reads 0, -1, 1, 2, -1, 3. next moves on
        // only at an exact match, so the list must ascend without duplicates.
        for (int record = 0; record < knownBefore; ++record) {
            if (next != records.end() && *next == record) {
                newIndex[static_cast<std::size_t>(record)] = -1;
                ++removedSoFar;
                ++next;
            } else {
                newIndex[static_cast<std::size_t>(record)] = record - removedSoFar;
            }
        }
        LargeVector<int> &rows = m_rows.rows;
        // Compacts in place: kept cannot overtake the entry being read, so only entries already
        // read are overwritten. The order of the remaining rows stays, which is why no new sort is
        // needed.
        std::size_t kept = 0;
        for (const int record : rows) {
            const int moved = newIndex[static_cast<std::size_t>(record)];
            if (moved >= 0)
                rows[kept++] = moved;
        }
        rows.resize(kept);
        emit rowsReset();
        return;
    }
    // The removed rows went in the first half, so only the numbers change; no row moves and
    // nothing is announced.
    for (int &entry : m_rows.rows)
        entry -= below(entry);
}

// Opens the reset that cleared() closes. The rows and the count go to zero together, so in between
// no row refers to a record that is about to vanish.
void RowProjection::aboutToBeCleared()
{
    emit rowsAboutToBeReset();
    m_rows.clear();
    m_knownRecords = 0;
}

void RowProjection::cleared()
{
    m_knownRecords = 0;
    emit rowsReset();
}

// --- rows ----------------------------------------------------------------------------------

bool RowProjection::isGroupRow(int row) const
{
    return row >= 0 && row < rowCount() && m_rows.rows[static_cast<std::size_t>(row)] < 0;
}

// Gives -1 for a row out of range and for a group row alike, since every group entry is below
// zero.
int RowProjection::recordAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return std::max(-1, m_rows.rows[static_cast<std::size_t>(row)]);
}

// Gives -1 also for a known record without a row, because the filter hides it or its group is
// collapsed.
int RowProjection::rowOfRecord(int record) const
{
    if (record < 0 || record >= m_knownRecords)
        return -1;
    const LargeVector<int> &rows = m_rows.rows;
    // Only insertion order keeps the rows ascending by record, which the binary search needs;
    // sorted and grouped rows have to be searched one by one.
    if (insertionOrdered()) {
        const auto found = std::lower_bound(rows.begin(), rows.end(), record);
        return found != rows.end() && *found == record ? static_cast<int>(found - rows.begin()) : -1;
    }
    const auto found = std::find(rows.begin(), rows.end(), record);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int RowProjection::rowLevel(int row) const
{
    if (isGroupRow(row))
        return groupOf(row).level;
    // Records sit one level below the innermost group: 2 with two group columns, 0 without
    // grouping.
    return static_cast<int>(m_groupColumns.size());
}

// Reverses the encoding of addGroupRows(): entry -4 gives group 3. The row must be a group row, as
// a record entry would give a negative index; callers check with isGroupRow() first.
const RowGroup &RowProjection::groupOf(int row) const
{
    return m_rows.groups[static_cast<std::size_t>(-1 - m_rows.rows[static_cast<std::size_t>(row)])];
}

// Records in collapsed groups are not included, as they have no rows. Sorting by index restores
// the order in which the records were added.
QList<int> RowProjection::recordsShownInAddedOrder() const
{
    QList<int> records;
    records.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        const int record = recordAt(row);
        if (record >= 0)
            records.append(record);
    }
    std::sort(records.begin(), records.end());
    return records;
}

QString RowProjection::groupRowText(int row, Wording wording) const
{
    return isGroupRow(row) ? groupText(groupOf(row), wording) : QString();
}

QString RowProjection::groupText(const RowGroup &group, Wording wording) const
{
    const QString value = group.value.isEmpty()
                              ? worded(wording, "Groups", QT_TRANSLATE_NOOP("Groups", "(empty)"))
                              : group.value;
    return worded(wording, "Kinds", table().column(group.column).caption.toUtf8().constData()) +
           QStringLiteral(": ") + value + QStringLiteral(" (") + QString::number(group.recordCount) + u')';
}

// Without grouping the present rows are already complete. Otherwise the map is built with all
// groups open, leaving m_expandedGroups and the shown rows as they are.
RowMap RowProjection::expandedRows() const
{
    return m_groupColumns.isEmpty() ? m_rows : buildRows(true);
}

GroupRowInfo RowProjection::groupRowInfo(int row) const
{
    if (!isGroupRow(row))
        return {};
    const RowGroup &group = groupOf(row);
    return {group.column, group.level, group.value, group.recordCount, group.expanded};
}

void RowProjection::setGroupExpanded(int row, bool expanded)
{
    if (!isGroupRow(row) || groupOf(row).expanded == expanded)
        return;
    // The state is kept by path, not by row, so it outlasts rebuilds that renumber the rows. Paths
    // of nested groups stay in the set when an outer group is collapsed, and they open again with
    // it.
    if (expanded)
        m_expandedGroups.insert(groupOf(row).path);
    else
        m_expandedGroups.remove(groupOf(row).path);
    // Rows before the group stay, its contents come or go right after it, the rest follows.
    RowMap built = buildRows();
    // The difference in length is the number of rows that come or go. For the group at row 4, a
    // change of 3 inserts rows 5 to 7, and a change of -3 removes rows 5 to 7.
    const int changed = static_cast<int>(built.rows.size()) - rowCount();
    if (changed > 0)
        emit rowsAboutToBeInserted(row + 1, row + changed);
    else if (changed < 0)
        emit rowsAboutToBeRemoved(row + 1, row - changed);
    m_rows = std::move(built);
    if (changed > 0)
        emit rowsInserted(row + 1, row + changed);
    else if (changed < 0)
        emit rowsRemoved(row + 1, row - changed);
    // The group's own row stays in place but its expanded flag is now different, so it needs its
    // own signal.
    emit rowsChanged(row, row);
}

void RowProjection::setAllGroupsExpanded(bool expanded)
{
    m_expandedGroups.clear();
    if (expanded && !m_groupColumns.isEmpty()) {
        // Expanding level by level reaches every nested group.
        for (int level = 0; level < m_groupColumns.size(); ++level) {
            // A build lists nested groups only under expanded ones. With two group columns the
            // first pass finds the outer paths, and the second, with those open, finds the inner
            // ones.
            for (const RowGroup &group : buildRows().groups)
                m_expandedGroups.insert(group.path);
        }
    }
    rebuild();
}

// --- sorting and grouping ------------------------------------------------------------------

void RowProjection::setSortKeys(const QList<SortKey> &keys)
{
    setSortingAndGrouping(keys, m_groupColumns);
}

void RowProjection::sortByColumn(int column, bool add)
{
    if (column < 0 || column >= m_table->columnCount())
        throw std::out_of_range("column position " + std::to_string(column) + " out of range");
    QList<SortKey> keys = m_sortKeys;
    const auto existing =
        std::find_if(keys.begin(), keys.end(), [column](const SortKey &key) { return key.column == column; });
    // A column not yet sorted starts ascending, and each further call for it turns the direction
    // round.
    const bool descending = existing != keys.end() && !existing->descending;
    // With add, an existing key keeps its place among the others and a new one goes last, as the
    // weakest. Without add, the column replaces all keys.
    if (add && existing != keys.end()) {
        existing->descending = descending;
    } else if (add) {
        keys.append({column, false});
    } else {
        keys = {{column, descending}};
    }
    setSortKeys(keys);
}

void RowProjection::setGroupColumns(const QList<int> &columns)
{
    setSortingAndGrouping(m_sortKeys, columns);
}

// Both settings change under one reset, so the rows are built and announced once. Group columns
// that are out of range, not groupable or repeated are dropped before the comparison, so a list
// that differs only in those changes nothing.
void RowProjection::setSortingAndGrouping(const QList<SortKey> &keys, const QList<int> &groupColumns)
{
    QList<int> groupable;
    for (int column : groupColumns) {
        if (column >= 0 && column < m_table->columnCount() && m_table->column(column).groupable &&
            !groupable.contains(column))
            groupable.append(column);
    }
    const bool sortingChanges = keys != m_sortKeys;
    const bool groupingChanges = groupable != m_groupColumns;
    if (!sortingChanges && !groupingChanges)
        return;
    // Without records the rows stay empty: a table just cleared is not redrawn a second time.
    const bool rowsChange = m_knownRecords > 0 || !m_rows.rows.empty();
    if (rowsChange)
        emit rowsAboutToBeReset();
    m_sortKeys = keys;
    if (groupingChanges) {
        m_groupColumns = groupable;
        // Paths hold values of the former group columns and would not fit the new nesting, so all
        // groups start collapsed.
        m_expandedGroups.clear();
    }
    m_rows = buildRows();
    if (rowsChange)
        emit rowsReset();
    // These signals follow the end of the reset, so a listener that reads the rows finds them in
    // the new order.
    if (sortingChanges)
        emit sortingChanged();
    if (groupingChanges)
        emit groupingChanged();
}

bool RowProjection::groupByColumn(int column, int level)
{
    if (column < 0 || column >= m_table->columnCount() || !m_table->column(column).groupable)
        return false;
    QList<int> columns = m_groupColumns;
    // The column is taken out first, so level counts positions among the others: moving column 1
    // to level 2 in 1, 4, 6 gives 4, 6, 1. A level out of range puts it innermost.
    columns.removeAll(column);
    if (level < 0 || level > columns.size())
        level = static_cast<int>(columns.size());
    columns.insert(level, column);
    setGroupColumns(columns);
    return true;
}

void RowProjection::ungroupColumn(int column)
{
    QList<int> columns = m_groupColumns;
    columns.removeAll(column);
    // A column that was not grouped leaves the list unchanged, and then nothing is rebuilt or
    // announced.
    setGroupColumns(columns);
}

// --- filter --------------------------------------------------------------------------------

void RowProjection::setFilter(const TableFilter &filter)
{
    // An equal filter causes neither a rebuild nor a signal. Expanded paths are kept across a
    // filter change, so groups that remain keep their state.
    if (filter == m_filter)
        return;
    emit rowsAboutToBeReset();
    m_filter = filter;
    m_rows = buildRows();
    emit rowsReset();
    emit filterChanged();
}

void RowProjection::setFilterActive(bool active)
{
    // Changes a copy, because setFilter() compares with m_filter: changed in place, the two would
    // be equal and the rows would not be rebuilt.
    TableFilter filter = m_filter;
    filter.setActive(active);
    setFilter(filter);
}

void RowProjection::clearFilter()
{
    TableFilter filter = m_filter;
    filter.clear();
    setFilter(filter);
}

bool RowProjection::addThreshold(int column, const QString &entryText)
{
    if (column < 0 || column >= m_table->columnCount() || !m_table->column(column).hasThreshold)
        return false;
    // The comparison is strict, so a record whose value equals the threshold is filtered out.
    const int threshold = ThresholdList::thresholdOf(entryText);
    FilterCondition condition;
    condition.column = column;
    condition.op = FilterOperator::Greater;
    condition.value = QString::number(threshold);
    condition.displayText = condition.value;
    condition.numeric = true;
    TableFilter filter = m_filter;
    // The root must join by And, so that the new condition narrows the rows. This also applies to
    // the conditions already at the root, even if they were joined otherwise before.
    filter.setRootOperator(BoolOperator::And);
    filter.addCondition(condition);
    // A filter that was switched off is switched on again, or the new threshold would have no
    // visible effect.
    filter.setActive(true);
    setFilter(filter);
    return true;
}

QString RowProjection::filterText(Wording wording) const
{
    return m_filter.text(m_table->columns(), wording);
}
