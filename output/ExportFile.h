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
    // write's problem names the reason; save adds the file's name.
    static ExportResult save(const QString &fileName, const std::function<ExportResult(QIODevice &)> &write);
    // The device's reason for a failed write, as a problem without a file.
    static ExportResult written(bool ok, const QIODevice &device, int cutCells = 0);
    // A write that failed for reason, as a problem without a file.
    static ExportResult failed(const QString &reason, int cutCells = 0);
    // A write its run asked to stop: no file is left under the name.
    static ExportResult aborted();
};
