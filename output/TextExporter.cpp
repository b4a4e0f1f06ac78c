/*
 * Writes a view as text lines through a DeviceWriter: the captions first, then one line for each
 * view row. Fields pass through flattened, so the tabs and line ends added between them are the
 * only ones in the output. save hands write to ExportFile as the routine that fills the file.
 */
#include "TextExporter.h"

#include "DeviceWriter.h"
#include "ExportFile.h"
#include "ExportView.h"
#include "ResultTable.h"

#include <QIODevice>

namespace {

// A CR LF pair is one line break and so one space.
QString flattened(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The CR is dropped and the LF adds the space on the next pass, so "a\r\nb" becomes "a b";
        // a lone CR is replaced itself.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;
        line.append(c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029)
                        ? QChar(u' ')
                        : c);
    }
    return line;
}

} // namespace

ExportResult TextExporter::write(const ExportView &view, QIODevice &device)
{
    const ResultTable &table = view.table();
    const QList<int> &columns = view.shownColumns();
    DeviceWriter out(device);
    out.append("\xEF\xBB\xBF", 3);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out.append('\t');
        out.appendUtf8(flattened(table.column(columns.at(i)).caption));
    }
    out.append("\r\n", 2);
    for (int row = 0; row < view.rowCount(); ++row) {
        if (!view.goOn(row))
            return ExportFile::aborted();
        const int record = view.recordAt(row);
        // A negative record marks a group row, which has no cells and so gets a single field
        // without tabs.
        if (record < 0) {
            out.appendUtf8(flattened(view.groupRowText(row)));
        } else {
            for (qsizetype i = 0; i < columns.size(); ++i) {
                if (i > 0)
                    out.append('\t');
                out.appendUtf8(flattened(table.cellText(record, columns.at(i))));
            }
        }
        out.append("\r\n", 2);
    }
    return ExportFile::written(out.flush(), device);
}

ExportResult TextExporter::save(const ExportView &view, const QString &fileName)
{
    return ExportFile::save(fileName, [&view](QIODevice &device) { return write(view, device); });
}
