/*
 * Stores records column by column and tells views about changes through signals. Writes go into
 * the cells at once, but their announcement waits while an update is open: appended records are
 * known by the gap between the announced count and the record count, changed ones by a list of
 * indices. The outermost end of an update sends both. Removing and clearing signal immediately,
 * before and after the change, and adjust the pending state so that a later announcement uses
 * valid indices.
 */
#include "ResultTable.h"

#include "KindDescription.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Ends a batch update however the batch ends.
class UpdateGuard
{
public:
    // Covers early returns and exceptions alike, so the update depth stays balanced.
    explicit UpdateGuard(ResultTable &table) : m_table(table) { m_table.beginUpdate(); }
    ~UpdateGuard() { m_table.endUpdate(); }
    UpdateGuard(const UpdateGuard &) = delete;
    UpdateGuard &operator=(const UpdateGuard &) = delete;

private:
    ResultTable &m_table;
};

} // namespace

// The design is built by the delegated constructor; the kind is added afterwards and stays unset
// in the other constructors.
ResultTable::ResultTable(TableKind kind, QObject *parent)
    : ResultTable(KindDescription::of(kind).tableDesign(), parent)
{
    m_kind = kind;
}

ResultTable::ResultTable(TableDesign design, QObject *parent) : QObject(parent), m_design(std::move(design))
{
    m_cells.reserve(static_cast<std::size_t>(m_design.columns.size()));
    for (const ColumnDef &def : m_design.columns)
        m_cells.emplace_back(def);
}

// Records that come with the cells count as announced already, so no append signal follows for
// them.
ResultTable::ResultTable(TableDesign design, std::vector<CellColumn> cells, QObject *parent)
    : QObject(parent), m_design(std::move(design)), m_cells(std::move(cells)),
      m_recordCount(m_cells.empty() ? 0 : m_cells.front().size()), m_announcedRecords(m_recordCount)
{
    Q_ASSERT(m_cells.size() == static_cast<std::size_t>(m_design.columns.size()));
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

// Each column grows by one cell, which keeps all columns at the length of the record count.
int ResultTable::appendRecord()
{
    const int record = m_recordCount;
    for (CellColumn &cells : m_cells)
        cells.appendEmpty();
    ++m_recordCount;
    announce();
    return record;
}

std::optional<Problem> ResultTable::appendRow(const QStringList &texts)
{
    return appendTexts(texts);
}

std::optional<Problem> ResultTable::appendRowViews(std::span<const QStringView> texts)
{
    return appendTexts(texts);
}

template <typename Texts> std::optional<Problem> ResultTable::appendTexts(const Texts &texts)
{
    // Tested before anything is appended, so too many fields leave the table unchanged.
    if (qsizetype(texts.size()) > columnCount())
        throw std::out_of_range("more fields than the table has columns");
    // Holds back the announcement in appendRecord until the cells are filled, so views first see
    // the record with its values.
    UpdateGuard update(*this);
    const int record = appendRecord();
    for (int column = 0; column < qsizetype(texts.size()); ++column) {
        if (std::optional<Problem> problem = writeCell(record, column, texts[column]))
            return problem;
    }
    return std::nullopt;
}

std::optional<Problem> ResultTable::appendRows(const QList<QStringList> &rows)
{
    // The guard inside each appendRow only nests in this one, so the batch is announced once,
    // including when a failing row ends it early.
    UpdateGuard update(*this);
    for (const QStringList &row : rows) {
        if (std::optional<Problem> problem = appendRow(row))
            return problem;
    }
    return std::nullopt;
}

std::optional<Problem> ResultTable::setCellText(int record, int column, const QString &text)
{
    checkRecord(record);
    checkColumn(column);
    if (std::optional<Problem> problem = writeCell(record, column, text))
        return problem;
    // A record not announced yet is announced with its new value.
    if (record < m_announcedRecords) {
        m_changedRecords.push_back(record);
        announce();
    }
    return std::nullopt;
}

// Neither checks indices nor records a change; the callers do what is needed of both.
std::optional<Problem> ResultTable::writeCell(int record, int column, QStringView text)
{
    if (m_cells[static_cast<std::size_t>(column)].setText(record, text))
        return std::nullopt;
    return Problem::notANumber(m_design.columns.at(column).caption, text.toString());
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
    if (!cells.isNumber())
        return cells.text(record);
    if (cells.holdsDouble(record))
        return cells.number(record);
    return QVariant::fromValue(cells.integer(record));
}

void ResultTable::deleteRecord(int record)
{
    deleteRecords({record});
}

// The list is taken by value because it is sorted here. All indices are checked first, so a bad
// one throws before anything is removed.
void ResultTable::deleteRecords(QList<int> records)
{
    for (int record : records)
        checkRecord(record);
    std::sort(records.begin(), records.end());
    // Duplicates must go, since the record count is reduced by the length of this list.
    records.erase(std::unique(records.begin(), records.end()), records.end());
    if (records.isEmpty())
        return;
    // Has to precede the compaction, while the old indices and cells are still valid.
    emit recordsAboutToBeRemoved(records);
    std::vector<char> keep(static_cast<std::size_t>(m_recordCount), 1);
    for (int record : records)
        keep[static_cast<std::size_t>(record)] = 0;
    for (CellColumn &cells : m_cells)
        cells.compact(keep);
    m_recordCount -= static_cast<int>(records.size());
    // Counts the removed records before an index, which is how far that index moves up: with 2 and
    // 5 removed, record 7 becomes 5.
    const auto below = [&records](int record) {
        return static_cast<int>(std::lower_bound(records.begin(), records.end(), record) - records.begin());
    };
    // Only removed records that had been announced lower this count: with 6 announced and 2, 5 and
    // 8 removed it becomes 4.
    m_announcedRecords -= below(m_announcedRecords);
    std::vector<int> changed;
    // Pending changes of removed records are dropped, the others follow their records to the new
    // indices.
    for (int record : m_changedRecords) {
        if (keep[static_cast<std::size_t>(record)])
            changed.push_back(record - below(record));
    }
    m_changedRecords = std::move(changed);
    emit recordsRemoved(records);
}

void ResultTable::clear()
{
    emit aboutToBeCleared();
    for (CellColumn &cells : m_cells)
        cells.clear();
    // Pending appends and changes are dropped with the records; an open update stays open.
    m_recordCount = 0;
    m_announcedRecords = 0;
    m_changedRecords.clear();
    emit cleared();
}

void ResultTable::beginUpdate()
{
    ++m_updateDepth;
}

void ResultTable::endUpdate()
{
    // A call without a matching beginUpdate does nothing, so the depth cannot become negative.
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        announce();
}

void ResultTable::announce()
{
    if (isUpdating())
        return;
    // Changes go out before appends, because they concern records the views already know. One
    // record written several times is reported once.
    if (!m_changedRecords.empty()) {
        std::sort(m_changedRecords.begin(), m_changedRecords.end());
        m_changedRecords.erase(std::unique(m_changedRecords.begin(), m_changedRecords.end()),
                               m_changedRecords.end());
        const QList<int> changed(m_changedRecords.begin(), m_changedRecords.end());
        // Emptied before the signal, so a write made by a connected slot starts a new list and is
        // not lost.
        m_changedRecords.clear();
        emit recordsChanged(changed);
    }
    if (m_announcedRecords < m_recordCount) {
        const int first = m_announcedRecords;
        // Advanced before the signal for the same reason: a slot that appends must not cause these
        // records to be announced twice.
        m_announcedRecords = m_recordCount;
        emit recordsAppended(first, m_recordCount - first);
    }
}
