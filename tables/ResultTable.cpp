#include "ResultTable.h"

#include "FilterEvaluator.h"
#include "RowOrdering.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Ends a batch update however the batch ends.
class UpdateGuard
{
public:
    explicit UpdateGuard(ResultTable &table) : m_table(table) { m_table.beginUpdate(); }
    ~UpdateGuard() { m_table.endUpdate(); }
    UpdateGuard(const UpdateGuard &) = delete;
    UpdateGuard &operator=(const UpdateGuard &) = delete;

private:
    ResultTable &m_table;
};

constexpr QChar pathSeparator = QChar(0x1F);

} // namespace

ResultTable::ResultTable(TableKind kind, QObject *parent)
    : QObject(parent), m_kind(kind), m_columns(TableSchema::columns(kind))
{
    m_cells.reserve(static_cast<std::size_t>(m_columns.size()));
    for (const ColumnDef &def : m_columns)
        m_cells.emplace_back(def);
}

ResultTable::~ResultTable() = default;

void ResultTable::checkRecord(int record) const
{
    if (record < 0 || record >= m_recordCount)
        throw std::out_of_range("record index " + std::to_string(record) + " out of range");
}

void ResultTable::checkColumn(int column) const
{
    if (column < 0 || column >= columnCount())
        throw std::out_of_range("column position " + std::to_string(column) + " out of range");
}

// --- records -------------------------------------------------------------------------------

int ResultTable::appendRecord()
{
    const int record = m_recordCount;
    for (CellColumn &cells : m_cells)
        cells.appendEmpty();
    ++m_recordCount;
    notify();
    return record;
}

int ResultTable::appendRow(const QStringList &texts)
{
    if (texts.size() > columnCount())
        throw std::out_of_range("more fields than the table has columns");
    UpdateGuard update(*this);
    const int record = appendRecord();
    for (int column = 0; column < texts.size(); ++column)
        m_cells[static_cast<std::size_t>(column)].setText(record, texts.at(column));
    return record;
}

void ResultTable::appendRows(const QList<QStringList> &rows)
{
    UpdateGuard update(*this);
    for (const QStringList &row : rows)
        appendRow(row);
}

void ResultTable::setCellText(int record, int column, const QString &text)
{
    checkRecord(record);
    checkColumn(column);
    m_cells[static_cast<std::size_t>(column)].setText(record, text);
    if (record >= m_mappedRecords || !m_rowsValid)
        return; // the rows are built later and take the new value then
    if (rowsAreInsertionOrdered() && record == m_recordCount - 1)
        refreshLastRecord();
    else if (m_filter.isEffective() || !rowsAreInsertionOrdered())
        invalidateRows();
    else
        announceChange(record);
}

// A record being filled cell by cell (a project load appends first and writes after): only
// this record is tested again, so a load stays linear even under a filter.
void ResultTable::refreshLastRecord()
{
    const int record = m_recordCount - 1;
    const bool passes = !m_filter.isEffective() ||
                        FilterEvaluator(m_cells).evaluate(m_filter.root(), record, record + 1).front();
    const bool shown = !m_rows.rows.empty() && m_rows.rows.back() == record;
    if (passes && !shown) {
        m_rows.rows.push_back(record);
        notify();
    } else if (!passes && shown) {
        m_rows.rows.pop_back();
        if (static_cast<int>(m_rows.rows.size()) < m_notifiedRows) {
            m_pendingReset = true;
            notify();
        }
    } else if (shown) {
        announceChange(record);
    }
}

void ResultTable::announceChange(int record)
{
    const int row = rowOfRecord(record);
    if (row >= 0 && row < m_notifiedRows)
        emit recordChanged(record);
}

QString ResultTable::cellText(int record, int column) const
{
    checkRecord(record);
    checkColumn(column);
    return m_cells[static_cast<std::size_t>(column)].text(record);
}

bool ResultTable::hasValue(int record, int column) const
{
    checkRecord(record);
    checkColumn(column);
    return m_cells[static_cast<std::size_t>(column)].hasValue(record);
}

QVariant ResultTable::cellValue(int record, int column) const
{
    checkRecord(record);
    checkColumn(column);
    const CellColumn &cells = m_cells[static_cast<std::size_t>(column)];
    if (!cells.hasValue(record))
        return {};
    switch (cells.type()) {
    case ValueType::LargeInt:
        return QVariant::fromValue(cells.integer(record));
    case ValueType::Float:
        return cells.number(record);
    default:
        return cells.text(record);
    }
}

void ResultTable::deleteRecord(int record)
{
    deleteRecords({record});
}

void ResultTable::deleteRecords(QList<int> records)
{
    std::vector<char> keep(static_cast<std::size_t>(m_recordCount), 1);
    int removed = 0;
    for (int record : records) {
        checkRecord(record);
        removed += keep[static_cast<std::size_t>(record)];
        keep[static_cast<std::size_t>(record)] = 0;
    }
    if (removed == 0)
        return;
    for (CellColumn &cells : m_cells)
        cells.compact(keep);
    m_recordCount -= removed;
    invalidateRows();
}

void ResultTable::clear()
{
    for (CellColumn &cells : m_cells)
        cells.clear();
    m_recordCount = 0;
    invalidateRows();
}

void ResultTable::beginUpdate()
{
    ++m_updateDepth;
}

void ResultTable::endUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        notify();
}

// --- views ---------------------------------------------------------------------------------

void ResultTable::invalidateRows()
{
    m_rowsValid = false;
    m_pendingReset = true;
    notify();
}

void ResultTable::notify()
{
    if (isUpdating())
        return;
    if (m_pendingReset || !m_rowsValid) {
        m_pendingReset = false;
        m_rowsValid = false;
        ensureRows();
        m_notifiedRows = static_cast<int>(m_rows.rows.size());
        emit rowsReset();
        return;
    }
    ensureRows();
    const int rows = static_cast<int>(m_rows.rows.size());
    if (rows > m_notifiedRows) {
        const int first = m_notifiedRows;
        m_notifiedRows = rows;
        emit rowsAppended(first, rows - first);
    }
}

bool ResultTable::rowsAreInsertionOrdered() const
{
    return m_sortKeys.isEmpty() && m_groupColumns.isEmpty();
}

void ResultTable::ensureRows() const
{
    if (m_rowsValid && m_mappedRecords == m_recordCount)
        return;
    if (m_rowsValid && m_mappedRecords < m_recordCount && rowsAreInsertionOrdered()) {
        appendPassing(m_mappedRecords);
    } else {
        rebuildRows();
    }
    m_mappedRecords = m_recordCount;
    m_rowsValid = true;
}

void ResultTable::appendPassing(int firstRecord) const
{
    if (!m_filter.isEffective()) {
        for (int record = firstRecord; record < m_recordCount; ++record)
            m_rows.rows.push_back(record);
        return;
    }
    const std::vector<char> passes =
        FilterEvaluator(m_cells).evaluate(m_filter.root(), firstRecord, m_recordCount);
    for (int record = firstRecord; record < m_recordCount; ++record) {
        if (passes[static_cast<std::size_t>(record - firstRecord)])
            m_rows.rows.push_back(record);
    }
}

std::vector<int> ResultTable::passingRecords() const
{
    std::vector<int> records;
    if (!m_filter.isEffective()) {
        records.resize(static_cast<std::size_t>(m_recordCount));
        for (int record = 0; record < m_recordCount; ++record)
            records[static_cast<std::size_t>(record)] = record;
        return records;
    }
    const std::vector<char> passes = FilterEvaluator(m_cells).evaluate(m_filter.root(), 0, m_recordCount);
    for (int record = 0; record < m_recordCount; ++record) {
        if (passes[static_cast<std::size_t>(record)])
            records.push_back(record);
    }
    return records;
}

void ResultTable::rebuildRows() const
{
    m_rows.clear();
    std::vector<int> records = passingRecords();
    if (rowsAreInsertionOrdered()) {
        m_rows.rows = std::move(records);
        return;
    }
    // Grouped columns sort first (in their own direction when they are sorted too).
    std::vector<std::vector<int>> ranks;
    std::vector<RowOrdering::Key> keys;
    QList<SortKey> order;
    for (int column : m_groupColumns) {
        const auto sorted = std::find_if(m_sortKeys.begin(), m_sortKeys.end(),
                                         [column](const SortKey &key) { return key.column == column; });
        order.append({column, sorted != m_sortKeys.end() && sorted->descending});
    }
    for (const SortKey &key : m_sortKeys) {
        if (!m_groupColumns.contains(key.column))
            order.append(key);
    }
    ranks.reserve(static_cast<std::size_t>(order.size()));
    for (const SortKey &key : order) {
        ranks.push_back(
            RowOrdering::ranks(m_cells[static_cast<std::size_t>(key.column)], records, m_recordCount));
        keys.push_back({&ranks.back(), key.descending});
    }
    RowOrdering::sort(records, keys);
    if (m_groupColumns.isEmpty()) {
        m_rows.rows = std::move(records);
        return;
    }
    addGroupRows(records, ranks, 0, records.size(), 0, QString());
}

void ResultTable::addGroupRows(const std::vector<int> &records, const std::vector<std::vector<int>> &ranks,
                               std::size_t begin, std::size_t end, int level, const QString &outerPath) const
{
    if (level == m_groupColumns.size()) {
        m_rows.rows.insert(m_rows.rows.end(), records.begin() + static_cast<std::ptrdiff_t>(begin),
                           records.begin() + static_cast<std::ptrdiff_t>(end));
        return;
    }
    const std::vector<int> &levelRanks = ranks[static_cast<std::size_t>(level)];
    const int column = m_groupColumns.at(level);
    std::size_t groupStart = begin;
    while (groupStart < end) {
        const int rank = levelRanks[static_cast<std::size_t>(records[groupStart])];
        std::size_t groupEnd = groupStart + 1;
        while (groupEnd < end && levelRanks[static_cast<std::size_t>(records[groupEnd])] == rank)
            ++groupEnd;
        RowGroup group;
        group.column = column;
        group.level = level;
        group.value = m_cells[static_cast<std::size_t>(column)].text(records[groupStart]);
        group.path = outerPath + pathSeparator + group.value.toCaseFolded();
        group.recordCount = static_cast<int>(groupEnd - groupStart);
        group.expanded = m_expandedGroups.contains(group.path);
        m_rows.rows.push_back(-1 - static_cast<int>(m_rows.groups.size()));
        m_rows.groups.push_back(group);
        if (group.expanded)
            addGroupRows(records, ranks, groupStart, groupEnd, level + 1, group.path);
        groupStart = groupEnd;
    }
}

int ResultTable::rowCount() const
{
    ensureRows();
    return static_cast<int>(m_rows.rows.size());
}

bool ResultTable::isGroupRow(int row) const
{
    ensureRows();
    return row >= 0 && row < static_cast<int>(m_rows.rows.size()) &&
           m_rows.rows[static_cast<std::size_t>(row)] < 0;
}

int ResultTable::recordAt(int row) const
{
    ensureRows();
    if (row < 0 || row >= static_cast<int>(m_rows.rows.size()))
        return -1;
    return std::max(-1, m_rows.rows[static_cast<std::size_t>(row)]);
}

int ResultTable::rowOfRecord(int record) const
{
    ensureRows();
    if (record < 0 || record >= m_recordCount)
        return -1;
    const std::vector<int> &rows = m_rows.rows;
    if (rowsAreInsertionOrdered()) {
        const auto found = std::lower_bound(rows.begin(), rows.end(), record);
        return found != rows.end() && *found == record ? static_cast<int>(found - rows.begin()) : -1;
    }
    const auto found = std::find(rows.begin(), rows.end(), record);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int ResultTable::rowLevel(int row) const
{
    if (isGroupRow(row))
        return groupRowInfo(row).level;
    return static_cast<int>(m_groupColumns.size());
}

GroupRowInfo ResultTable::groupRowInfo(int row) const
{
    if (!isGroupRow(row))
        return {};
    const RowGroup &group =
        m_rows.groups[static_cast<std::size_t>(-1 - m_rows.rows[static_cast<std::size_t>(row)])];
    return {group.column, group.level, group.value, group.recordCount, group.expanded};
}

void ResultTable::setGroupExpanded(int row, bool expanded)
{
    if (!isGroupRow(row))
        return;
    const RowGroup &group =
        m_rows.groups[static_cast<std::size_t>(-1 - m_rows.rows[static_cast<std::size_t>(row)])];
    if (group.expanded == expanded)
        return;
    if (expanded)
        m_expandedGroups.insert(group.path);
    else
        m_expandedGroups.remove(group.path);
    invalidateRows();
}

void ResultTable::setAllGroupsExpanded(bool expanded)
{
    m_expandedGroups.clear();
    if (expanded && !m_groupColumns.isEmpty()) {
        // Expanding level by level reaches every nested group.
        for (int level = 0; level < m_groupColumns.size(); ++level) {
            ensureRows();
            for (const RowGroup &group : m_rows.groups)
                m_expandedGroups.insert(group.path);
            m_rowsValid = false;
        }
    }
    invalidateRows();
}

// --- sorting and grouping ------------------------------------------------------------------

void ResultTable::setSortKeys(const QList<SortKey> &keys)
{
    if (keys == m_sortKeys)
        return;
    m_sortKeys = keys;
    emit sortingChanged();
    invalidateRows();
}

void ResultTable::sortByColumn(int column, bool add)
{
    checkColumn(column);
    QList<SortKey> keys = m_sortKeys;
    const auto existing =
        std::find_if(keys.begin(), keys.end(), [column](const SortKey &key) { return key.column == column; });
    const bool descending = existing != keys.end() && !existing->descending;
    if (add && existing != keys.end()) {
        existing->descending = descending;
    } else if (add) {
        keys.append({column, false});
    } else {
        keys = {{column, descending}};
    }
    setSortKeys(keys);
}

void ResultTable::setGroupColumns(const QList<int> &columns)
{
    QList<int> groupable;
    for (int column : columns) {
        if (column >= 0 && column < columnCount() && m_columns.at(column).groupable &&
            !groupable.contains(column))
            groupable.append(column);
    }
    if (groupable == m_groupColumns)
        return;
    m_groupColumns = groupable;
    m_expandedGroups.clear();
    emit groupingChanged();
    invalidateRows();
}

bool ResultTable::groupByColumn(int column, int level)
{
    if (column < 0 || column >= columnCount() || !m_columns.at(column).groupable)
        return false;
    QList<int> columns = m_groupColumns;
    columns.removeAll(column);
    if (level < 0 || level > columns.size())
        level = static_cast<int>(columns.size());
    columns.insert(level, column);
    setGroupColumns(columns);
    return true;
}

void ResultTable::ungroupColumn(int column)
{
    QList<int> columns = m_groupColumns;
    columns.removeAll(column);
    setGroupColumns(columns);
}

// --- filter --------------------------------------------------------------------------------

void ResultTable::setFilter(const TableFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit filterChanged();
    invalidateRows();
}

void ResultTable::setFilterActive(bool active)
{
    TableFilter filter = m_filter;
    filter.setActive(active);
    setFilter(filter);
}

void ResultTable::clearFilter()
{
    TableFilter filter = m_filter;
    filter.clear();
    setFilter(filter);
}

bool ResultTable::addThreshold(int column, const QString &entryText)
{
    if (column < 0 || column >= columnCount() || !m_columns.at(column).hasThreshold)
        return false;
    const int threshold = ThresholdList::thresholdOf(entryText);
    FilterCondition condition;
    condition.column = column;
    condition.op = FilterOperator::Greater;
    condition.value = QString::number(threshold);
    condition.displayText = condition.value;
    condition.numeric = true;
    TableFilter filter = m_filter;
    filter.setRootOperator(BoolOperator::And);
    filter.addCondition(condition);
    filter.setActive(true);
    setFilter(filter);
    return true;
}

// --- layout --------------------------------------------------------------------------------

void ResultTable::writeSortingAndGrouping(GridLayout &layout) const
{
    for (int column = 0; column < layout.columns.size(); ++column) {
        ColumnLayout &columnLayout = layout.columns[column];
        columnLayout.sort = SortDirection::None;
        columnLayout.sortIndex = -1;
        columnLayout.groupIndex = static_cast<int>(m_groupColumns.indexOf(column));
    }
    for (int index = 0; index < m_sortKeys.size(); ++index) {
        const SortKey &key = m_sortKeys.at(index);
        if (key.column >= layout.columns.size())
            continue;
        layout.columns[key.column].sort =
            key.descending ? SortDirection::Descending : SortDirection::Ascending;
        layout.columns[key.column].sortIndex = index;
    }
}

void ResultTable::applySortingAndGrouping(const GridLayout &layout)
{
    QList<std::pair<int, SortKey>> sorted;
    QList<std::pair<int, int>> grouped;
    for (int column = 0; column < layout.columns.size() && column < columnCount(); ++column) {
        const ColumnLayout &columnLayout = layout.columns.at(column);
        if (columnLayout.sort != SortDirection::None)
            sorted.append({columnLayout.sortIndex, {column, columnLayout.sort == SortDirection::Descending}});
        if (columnLayout.groupIndex >= 0)
            grouped.append({columnLayout.groupIndex, column});
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::stable_sort(grouped.begin(), grouped.end());
    QList<SortKey> keys;
    for (const auto &entry : sorted)
        keys.append(entry.second);
    QList<int> groups;
    for (const auto &entry : grouped)
        groups.append(entry.second);
    UpdateGuard update(*this);
    setSortKeys(keys);
    setGroupColumns(groups);
}
