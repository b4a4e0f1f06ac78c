/*
 * Takes the expanded row map of a projection and works out the column lists once, in the
 * constructor; the accessors then index into them. The projection is held by pointer and must
 * outlive the view.
 */
#include "ExportView.h"

#include "ResultTable.h"
#include "RowProjection.h"

#include <algorithm>

ExportView::ExportView(const RowProjection &rows, const QList<int> &shownColumns)
    : m_projection(&rows), m_rows(rows.expandedRows())
{
    const int columns = rows.table().columnCount();
    for (int column : shownColumns) {
        // Drops out-of-range and repeated positions: with 5 columns, {2, 7, 2, 0} becomes {2, 0}.
        if (column >= 0 && column < columns && !m_shownColumns.contains(column))
            m_shownColumns.append(column);
    }
    for (int column : rows.groupColumns()) {
        if (!m_shownColumns.contains(column))
            m_dataColumns.append(column);
    }
    m_dataColumns.append(m_shownColumns);
    m_dataRows = static_cast<int>(
        std::count_if(m_rows.rows.begin(), m_rows.rows.end(), [](int entry) { return entry >= 0; }));
}

const ResultTable &ExportView::table() const
{
    return m_projection->table();
}

QString ExportView::title() const
{
    return table().design().title;
}

int ExportView::recordAt(int row) const
{
    return std::max(-1, m_rows.rows[static_cast<std::size_t>(row)]);
}

QString ExportView::groupRowText(int row) const
{
    const int entry = m_rows.rows[static_cast<std::size_t>(row)];
    if (entry >= 0)
        return {};
    // Group g is stored as -1 - g, so entry -3 means groups[2].
    return m_projection->groupText(m_rows.groups[static_cast<std::size_t>(-1 - entry)]);
}
