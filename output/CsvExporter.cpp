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
    field.replace(u"\""_qs, u"\"\""_qs);
    out.append('"');
    out.appendUtf8(field);
    out.append('"');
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
    for (int row = 0; row < view.rowCount(); ++row) {
        const int record = view.recordAt(row);
        if (record < 0)
            continue;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out.append(',');
            appendField(out, table.cellText(record, columns.at(i)));
        }
        out.append("\r\n", 2);
    }
    return ExportFile::written(out.flush(), device);
}

ExportResult CsvExporter::save(const ExportView &view, const QString &fileName)
{
    return ExportFile::save(fileName, [&view](QIODevice &device) { return write(view, device); });
}
