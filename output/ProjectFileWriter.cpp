#include "ProjectFileWriter.h"

#include "Globals.h"
#include "ResultTable.h"
#include "TextHelpers.h"

#include <QIODevice>
#include <QSaveFile>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QList<int> allRecords(const ResultTable &table)
{
    QList<int> records(table.recordCount());
    std::iota(records.begin(), records.end(), 0);
    return records;
}

QByteArray encodedLines(const ResultTable &table, const QList<int> &records)
{
    QString text;
    for (const int record : records)
        text += ProjectFileWriter::line(ProjectFileWriter::recordCells(table, record)) + u"\r\n"_s;
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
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

bool ProjectFileWriter::write(const ResultTable &table, const QList<int> &records, QIODevice &device)
{
    const QByteArray bytes = encodedLines(table, records);
    return device.write(bytes) == bytes.size();
}

QString ProjectFileWriter::save(const ResultTable &table, const QString &fileName)
{
    return save(table, allRecords(table), fileName);
}

QString ProjectFileWriter::save(const ResultTable &table, const QList<int> &records, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(table, records, file)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
