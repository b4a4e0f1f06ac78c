/*
 * Writes the data rows of a view as a JSON array, one object per line. Keys are quoted once up
 * front and reused for each row; number cells go through number and the others through quoted.
 * Group rows are skipped, though the stop check still runs for them, and the closing flush decides
 * the result.
 */
#include "JsonExporter.h"

#include "DeviceWriter.h"
#include "ExportFile.h"
#include "ExportView.h"
#include "ResultTable.h"

#include <QIODevice>
#include <QLocale>

#include <cmath>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Walks the UTF-16 units one by one, so that a surrogate can be handled as half of a pair or as a
// lone one.
QByteArray quoted(QStringView text)
{
    QByteArray json;
    json.reserve(text.size() + 2);
    json.append('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        switch (u) {
        case u'"':
            json.append("\\\"");
            break;
        case u'\\':
            json.append("\\\\");
            break;
        case u'\n':
            json.append("\\n");
            break;
        case u'\r':
            json.append("\\r");
            break;
        case u'\t':
            json.append("\\t");
            break;
        default:
            if (u < 0x80) {
                if (u < 0x20)
                    json.append("\\u00").append(hexDigits[u >> 4]).append(hexDigits[u & 0xF]);
                else
                    json.append(static_cast<char>(u));
            } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                // Both halves must be converted together to give one four-byte character; the
                // extra step then passes over the low half.
                json.append(text.mid(i, 2).toUtf8());
                ++i;
            } else if (QChar::isSurrogate(u)) {
                // A lone half of a pair has no UTF-8 form; JSON can still carry it.
                json.append("\\u").append(QByteArray::number(u, 16).rightJustified(4, '0'));
            } else {
                json.append(text.mid(i, 1).toUtf8());
            }
        }
    }
    json.append('"');
    return json;
}

QByteArray number(const ResultTable &table, int record, int column)
{
    if (!table.hasValue(record, column))
        return QByteArrayLiteral("null");
    const QVariant value = table.cellValue(record, column);
    // Whole 64-bit values skip the double below, which is exact for all integers only up to 2^53.
    if (value.typeId() == QMetaType::LongLong)
        return QByteArray::number(value.toLongLong());
    const double d = value.toDouble();
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(d))
        return QByteArrayLiteral("null");
    // The fewest digits that read back as the same double, so 0.1 stays 0.1.
    return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

ExportResult JsonExporter::write(const ExportView &view, QIODevice &device)
{
    const ResultTable &table = view.table();
    const QList<int> &columns = view.dataColumns();
    QList<QByteArray> keys;
    for (int column : columns)
        keys.append(quoted(table.column(column).caption) + ": ");
    DeviceWriter out(device);
    out.append('[');
    bool first = true;
    for (int row = 0; row < view.rowCount(); ++row) {
        if (!view.goOn(row))
            return ExportFile::aborted();
        const int record = view.recordAt(row);
        if (record < 0)
            continue;
        // The comma goes before each object but the first, so skipped group rows leave no stray
        // one. The lengths 2 and 3 must match the literals.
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
                out.append(quoted(table.cellText(record, column)));
        }
        out.append('}');
    }
    out.append("\n]\n", 3);
    return ExportFile::written(out.flush(), device);
}

ExportResult JsonExporter::save(const ExportView &view, const QString &fileName)
{
    return ExportFile::save(fileName, [&view](QIODevice &device) { return write(view, device); });
}
