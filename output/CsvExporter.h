#pragma once

#include "ExportResult.h"

class ExportView;
class QIODevice;
class QString;

// Comma-separated values after RFC 4180: a caption row, quoting where a field needs it,
// CR LF line ends, UTF-8 with a byte-order mark so that spreadsheet programs read it right.
// One record per data row shown; every column that is visible or grouped; no group rows.
class CsvExporter
{
public:
    static ExportResult write(const ExportView &view, QIODevice &device);
    static ExportResult save(const ExportView &view, const QString &fileName);
};
