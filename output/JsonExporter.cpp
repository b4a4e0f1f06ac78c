/*
 * Streams the view's data rows as a JSON array through a buffering writer, so the document is
 * never held whole in memory. save wraps write in ExportFile, which supplies the device; a stopped
 * run leaves write early, with the array unclosed.
 */
#include "JsonExporter.h"

#include "DeviceWriter.h"
#include "ExportFile.h"
#include "ExportView.h"
#include "JsonString.h"
#include "ResultTable.h"

#include <QIODevice>
#include <QLocale>

#include <cmath>

namespace {

QByteArray number(const ResultTable &table, int record, int column)
{
    if (!table.hasValue(record, column))
        return QByteArrayLiteral("null");
    const QVariant value = table.cellValue(record, column);
    // Kept out of double, which would round whole numbers beyond 2^53: 9007199254740993 would end
    // in 2.
    if (value.typeId() == QMetaType::LongLong)
        return QByteArray::number(value.toLongLong());
    const double d = value.toDouble();
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(d))
        return QByteArrayLiteral("null");
    // The fewest digits that read back as the same double.
    return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

ExportResult JsonExporter::write(const ExportView &view, QIODevice &device)
{
    const ResultTable &table = view.table();
    const QList<int> &columns = view.dataColumns();
    // Escaped once here, since each record repeats the same keys.
    QList<QByteArray> keys;
    for (int column : columns)
        keys.append(JsonString::utf8(table.column(column).caption) + ": ");
    DeviceWriter out(device);
    out.append('[');
    bool first = true;
    for (int row = 0; row < view.rowCount(); ++row) {
        if (!view.goOn(row))
            return ExportFile::aborted();
        const int record = view.recordAt(row);
        if (record < 0)
            continue;
        // The comma goes before each object but the first. A flag decides, not row 0, which may be
        // a group row.
        out.append(first ? "\n{" : ",\n{", first ? 2 : 3);
        first = false;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const int column = columns.at(i);
            if (i > 0)
                out.append(", ", 2);
            out.append(keys.at(i));
            if (table.column(column).isNumber())
                out.append(number(table, record, column));
            else
                out.append(JsonString::utf8(table.cellText(record, column)));
        }
        out.append('}');
    }
    out.append("\n]\n", 3);
    // Appending reports no failure, so a failed write shows only in flush's result.
    return ExportFile::written(out.flush(), device);
}

ExportResult JsonExporter::save(const ExportView &view, const QString &fileName)
{
    return ExportFile::save(fileName, [&view](QIODevice &device) { return write(view, device); });
}
