#pragma once

#include "ExportResult.h"

#include <QString>

#include <functional>

class QIODevice;

// Writes an export under its final name only once every byte is there, so a failed write
// leaves no half-written file under the chosen name (and keeps a file it would have replaced).
class ExportFile
{
public:
    // write gives the device's reason as its error when the device took not all of it.
    static ExportResult save(const QString &fileName, const std::function<ExportResult(QIODevice &)> &write);
    // "Cannot write <name>: <reason>"
    static QString failure(const QString &fileName, const QString &reason);
    // The device's reason for a failed write.
    static ExportResult written(bool ok, const QIODevice &device, int cutCells = 0);
};
