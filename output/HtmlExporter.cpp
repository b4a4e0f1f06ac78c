/*
 * Streams an HTML page through a DeviceWriter: the head with the title, one header cell per shown
 * column, then the rows in view order. Before each row the view is asked whether to go on; a stop
 * returns at once and leaves it to save to discard the temporary file. Otherwise the final flush
 * decides between success and a device problem.
 */
#include "HtmlExporter.h"

#include "TextHelpers.h"

#include "DeviceWriter.h"
#include "ExportFile.h"
#include "ExportView.h"
#include "ResultTable.h"
#include "WebAddress.h"

#include <QIODevice>

namespace {

// %1 stands in both title and caption, and one arg() call fills both; a percent sign followed by a
// digit in the styles would be taken for a placeholder too.
const char pageStart[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<style>
body { font-family: sans-serif; font-size: 10pt; }
table { border-collapse: collapse; }
th, td { border: 1px solid #c0c0c0; padding: 2px 6px; vertical-align: top; text-align: left; }
th { background: #e8e8e8; }
td.number { text-align: right; }
tr.group td { background: #f4f4f4; font-weight: bold; }
</style>
</head>
<body>
<table>
<caption>%1</caption>
<thead>
<tr>)";

} // namespace

ExportResult HtmlExporter::write(const ExportView &view, QIODevice &device)
{
    const ResultTable &table = view.table();
    const QList<int> &columns = view.shownColumns();
    DeviceWriter out(device);
    out.appendUtf8(QString::fromUtf8(pageStart).arg(htmlEscaped(view.title())));
    for (int column : columns)
        out.appendUtf8(QString(QStringLiteral("<th>") + htmlEscaped(table.column(column).caption) +
                               QStringLiteral("</th>")));
    out.append("</tr>\n</thead>\n<tbody>\n");
    // Built once, as the span is the same for every group row. It stays at least 1 when no column
    // is shown, since a colspan of 0 is not valid.
    const QByteArray groupStart = "<tr class=\"group\"><td colspan=\"" +
                                  QByteArray::number(std::max<qsizetype>(1, columns.size())) + "\">";
    for (int row = 0; row < view.rowCount(); ++row) {
        if (!view.goOn(row))
            return ExportFile::aborted();
        const int record = view.recordAt(row);
        if (record < 0) {
            out.append(groupStart);
            out.appendUtf8(htmlEscaped(view.groupRowText(row)));
            out.append("</td></tr>\n");
            continue;
        }
        out.append("<tr>");
        for (int column : columns) {
            const ColumnDef &def = table.column(column);
            const QString text = table.cellText(record, column);
            if (def.isNumber()) {
                out.append("<td class=\"number\">");
                out.appendUtf8(text);
            } else if (def.isLink && isWebAddress(text)) {
                // Escaped once and used twice, as the href value and as the visible text.
                const QString html = htmlEscaped(text);
                out.appendUtf8(QString(QStringLiteral("<td><a href=\"") + html + QStringLiteral("\">") +
                                       html + QStringLiteral("</a>")));
            } else {
                out.append("<td>");
                out.appendUtf8(htmlEscaped(text));
            }
            out.append("</td>");
        }
        out.append("</tr>\n");
    }
    out.append("</tbody>\n</table>\n</body>\n</html>\n");
    // The flush runs before written reads the device's error text, so a failure in the last bytes
    // is reported with its reason.
    return ExportFile::written(out.flush(), device);
}

ExportResult HtmlExporter::save(const ExportView &view, const QString &fileName)
{
    return ExportFile::save(fileName, [&view](QIODevice &device) { return write(view, device); });
}
