#pragma once

#include "Problem.h"
#include "WriteWatch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;
class ResultTable;

// Writes a table's rows as project-file lines: per row, each cell's text followed
// by "|", the line ended by CR LF; the file is UTF-8 with a byte-order mark.
class ProjectFileWriter
{
public:
    // One line without its CR LF. Line breaks inside a cell are removed and a "|"
    // becomes a space, so the line always splits back into the same cells.
    static QString line(const QStringList &cells);
    // A cell's text as a project file's field holds it: so.
    static QString fieldText(const QString &cell);
    // The cells of one record as the column types give them back (numbers as plain digits).
    static QStringList recordCells(const ResultTable &table, int record);

    // Every record, in the order of adding; false when the device took not all of it.
    static bool write(const ResultTable &table, QIODevice &device);
    // The given records, in the given order; false too once watch says to stop.
    static bool write(const ResultTable &table, const QList<int> &records, QIODevice &device,
                      const WriteWatch &watch = {});

    // Replaces fileName only once every byte is written, so a failed save (a full disk,
    // a killed process) keeps the previous file whole. None on success.
    static std::optional<Problem> save(const ResultTable &table, const QString &fileName,
                                       const WriteWatch &watch = {});
    // Stopped by watch: "aborted", and the previous file stays as it was.
    static std::optional<Problem> save(const ResultTable &table, const QList<int> &records,
                                       const QString &fileName, const WriteWatch &watch = {});
};
