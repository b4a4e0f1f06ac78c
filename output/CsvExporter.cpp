/*
 * Turns the rows of an export view into CSV text, cell by cell, through a buffering DeviceWriter.
 * Captions and cells share the same quoting, but only cells of guarded columns first pass through
 * the formula check. save() wraps write() in a callback, so both produce the same bytes.
 */
#include "CsvExporter.h"

#include "DeviceWriter.h"
#include "ExportFile.h"
#include "ExportView.h"
#include "ResultTable.h"

#include <QIODevice>

namespace {

void appendField(DeviceWriter &out, const QString &text)
{
    const bool quoted =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoted) {
        out.appendUtf8(text);
        return;
    }
    QString field = text;
    // Inner quotes are doubled, so a"b becomes "a""b".
    field.replace(u"\""_qs, u"\"\""_qs);
    out.append('"');
    out.appendUtf8(field);
    out.append('"');
}

// What a spreadsheet takes for the start of a formula, or strips before looking for one.
bool startsLikeAFormula(const QString &text)
{
    static const QString formulaStarts = u"=+-@\t\r"_qs;
    return !text.isEmpty() && formulaStarts.contains(text.front());
}

// Runs before quoting, so the apostrophe ends up inside the quotes: =A1,B1 is written as
// "'=A1,B1".
QString guarded(const QString &text)
{
    return startsLikeAFormula(text) ? u'\'' + text : text;
}

} // namespace

ExportResult CsvExporter::write(const ExportView &view, QIODevice &device)
{
    const ResultTable &table = view.table();
    const QList<int> &columns = view.dataColumns();
    DeviceWriter out(device);
    out.append("\xEF\xBB\xBF", 3);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendField(out, table.column(columns.at(i)).caption);
    }
    out.append("\r\n", 2);
    // Number cells are never changed: their text is the number.
    QList<bool> guardedColumns;
    // Worked out once per column, in the same order as columns, so index i fits both lists.
    for (const int column : columns)
        guardedColumns.append(view.guardsCsvFormulas() && !table.column(column).isNumber());
    for (int row = 0; row < view.rowCount(); ++row) {
        // Stopping here drops whatever is still buffered, though full blocks may already have
        // reached the device.
        if (!view.goOn(row))
            return ExportFile::aborted();
        const int record = view.recordAt(row);
        // A negative index means the row has no record behind it.
        if (record < 0)
            continue;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out.append(',');
            const QString text = table.cellText(record, columns.at(i));
            appendField(out, guardedColumns.at(i) ? guarded(text) : text);
        }
        out.append("\r\n", 2);
    }
    return ExportFile::written(out.flush(), device);
}

ExportResult CsvExporter::save(const ExportView &view, const QString &fileName)
{
    return ExportFile::save(fileName, [&view](QIODevice &device) { return write(view, device); });
}
