#include "ProjectFileWriter.h"

#include "DeviceWriter.h"
#include "ExportFile.h"
#include "Globals.h"
#include "ResultTable.h"
#include "TextHelpers.h"

#include <QIODevice>
#include <QSaveFile>
#include <QStringEncoder>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QList<int> allRecords(const ResultTable &table)
{
    QList<int> records(table.recordCount());
    std::iota(records.begin(), records.end(), 0);
    return records;
}

constexpr qsizetype FlushBytes = 1 << 20;

// Appends UTF-8 without a temporary per cell: a million rows are nine million cells.
void appendUtf8(QByteArray &out, QStringEncoder &utf8, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + utf8.requiredSpace(text.size()));
    const char *end = utf8.appendToBuffer(out.data() + start, text);
    out.truncate(end - out.constData());
}

bool needsCleaning(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == vantorel::dataSeperator.front())
            return true;
    }
    return false;
}

void appendCell(QByteArray &out, QStringEncoder &utf8, const CellColumn &cells, int record)
{
    if (!cells.hasValue(record))
        return;
    if (cells.isNumber()) {
        appendUtf8(out, utf8, cells.text(record));
        return;
    }
    const QStringView text = cells.textView(record);
    if (needsCleaning(text))
        appendUtf8(out, utf8, blankDataSeperators(RemoveNewlines(text.toString())));
    else
        appendUtf8(out, utf8, text);
}

} // namespace

QString ProjectFileWriter::line(const QStringList &cells)
{
    QString out;
    for (const QString &cell : cells)
        out += blankDataSeperators(RemoveNewlines(cell)) + vantorel::dataSeperator;
    return out;
}

QStringList ProjectFileWriter::recordCells(const ResultTable &table, int record)
{
    QStringList cells;
    cells.reserve(table.columnCount());
    for (int column = 0; column < table.columnCount(); ++column)
        cells.append(table.cellText(record, column));
    return cells;
}

bool ProjectFileWriter::write(const ResultTable &table, QIODevice &device)
{
    return write(table, allRecords(table), device);
}

bool ProjectFileWriter::write(const ResultTable &table, const QList<int> &records, QIODevice &device,
                              const WriteWatch &watch)
{
    QStringEncoder utf8(QStringConverter::Utf8);
    QByteArray out = QByteArrayLiteral("\xEF\xBB\xBF");
    out.reserve(FlushBytes + (FlushBytes >> 2));
    const auto flush = [&out, &device] {
        const bool written = DeviceWriter::writeAll(device, out);
        out.resize(0);
        return written;
    };
    for (qsizetype written = 0; written < records.size(); ++written) {
        if (!watch.goOn(written, records.size()))
            return false;
        const int record = records.at(written);
        for (const CellColumn &cells : table.cellColumns()) {
            appendCell(out, utf8, cells, record);
            out += '|';
        }
        out += "\r\n";
        if (out.size() >= FlushBytes && !flush())
            return false;
    }
    return flush();
}

std::optional<Problem> ProjectFileWriter::save(const ResultTable &table, const QString &fileName,
                                               const WriteWatch &watch)
{
    return save(table, allRecords(table), fileName, watch);
}

std::optional<Problem> ProjectFileWriter::save(const ResultTable &table, const QList<int> &records,
                                               const QString &fileName, const WriteWatch &watch)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Problem::cannotWrite(fileName, file.errorString());
    if (!write(table, records, file, watch)) {
        std::optional<Problem> problem = watch.stopRequested()
                                             ? Problem::of(Problem::What::Aborted)
                                             : Problem::cannotWrite(fileName, file.errorString());
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return Problem::cannotWrite(fileName, file.errorString());
    return std::nullopt;
}
