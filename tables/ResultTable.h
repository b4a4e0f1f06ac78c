#pragma once

#include "CellColumn.h"
#include "ColumnDef.h"
#include "Problem.h"
#include "TableDesign.h"
#include "TableKind.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <span>
#include <vector>

// A result table: records of typed cells in the order they were added. Which of them a view
// shows, and in which order, is a RowProjection over the table.
// Cells are addressed by record index and designed column position.
class ResultTable : public QObject
{
    Q_OBJECT

public:
    // A harvest kind's table.
    explicit ResultTable(TableKind kind, QObject *parent = nullptr);
    // A table of the window's own, of no harvest kind.
    explicit ResultTable(TableDesign design, QObject *parent = nullptr);
    // The same with cells written elsewhere: a column for each designed one, all of one length.
    ResultTable(TableDesign design, std::vector<CellColumn> cells, QObject *parent = nullptr);
    ~ResultTable() override;

    // The harvest kind; a table of no kind has none to give.
    TableKind kind() const { return m_kind.value(); }
    // The harvest kind, or none for a table of the window's own.
    std::optional<TableKind> kindIfAny() const { return m_kind; }
    const TableDesign &design() const { return m_design; }
    const QList<ColumnDef> &columns() const { return m_design.columns; }
    int columnCount() const { return static_cast<int>(m_design.columns.size()); }
    const ColumnDef &column(int position) const { return m_design.columns.at(position); }
    // The typed cells by designed position, for filters and orderings over whole columns.
    const std::vector<CellColumn> &cellColumns() const { return m_cells; }

    // Number of records, whatever a view shows.
    int recordCount() const { return m_recordCount; }
    // Appends one record with every cell without a value; returns its record index.
    int appendRecord();
    // Appends one record from texts by designed position (missing texts leave cells without a
    // value). A text a number column cannot take is the problem returned; the record then keeps
    // the cells before the failing one.
    std::optional<Problem> appendRow(const QStringList &texts);
    // The same over views, so a caller that holds whole lines copies each text once.
    std::optional<Problem> appendRowViews(std::span<const QStringView> texts);
    // Appends a batch with one announcement, up to the first row that fails.
    std::optional<Problem> appendRows(const QList<QStringList> &rows);
    // Converts text by the column's type. Empty text leaves a number cell empty. A text a
    // number column cannot take leaves the cell as it was and is the problem returned.
    std::optional<Problem> setCellText(int record, int column, const QString &text);
    // Numbers as plain decimal digits; a cell without a value reads as empty text.
    QString cellText(int record, int column) const;
    // False until the cell is written, and for an empty number cell.
    bool hasValue(int record, int column) const;
    // qint64 for a whole number, double for any other number, else QString; an invalid QVariant
    // for a cell without a value.
    QVariant cellValue(int record, int column) const;
    // Removes records; later records move up.
    void deleteRecord(int record);
    void deleteRecords(QList<int> records);
    // Removes every record.
    void clear();

    // Batch update: appends and cell writes are announced once, at the outermost endUpdate.
    // Removals are announced when they happen, because views must hear of them first.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_updateDepth > 0; }

signals:
    // Records [first, first + count) were appended (and written, when inside a batch).
    void recordsAppended(int first, int count);
    // Cells of records announced before changed (ascending record indices).
    void recordsChanged(const QList<int> &records);
    // The records (ascending) are about to go; their cells are still readable.
    void recordsAboutToBeRemoved(const QList<int> &records);
    // The records (ascending, old indices) are gone and later records moved up.
    void recordsRemoved(const QList<int> &records);
    void aboutToBeCleared();
    void cleared();

private:
    template <typename Texts> std::optional<Problem> appendTexts(const Texts &texts);
    std::optional<Problem> writeCell(int record, int column, QStringView text);
    void announce();
    void checkRecord(int record) const;
    void checkColumn(int column) const;

    std::optional<TableKind> m_kind;
    TableDesign m_design;
    std::vector<CellColumn> m_cells;
    int m_recordCount = 0;
    int m_announcedRecords = 0;        // records the views were told about
    std::vector<int> m_changedRecords; // announced records written inside a batch
    int m_updateDepth = 0;
};
