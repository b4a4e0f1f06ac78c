#pragma once

#include "ExportResult.h"

class ExportView;
class QIODevice;
class QString;

// An Excel 97-2003 workbook: BIFF8 records in a compound document file. Numbers are numbers,
// texts go through the shared string table, the caption row is bold. Each sheet holds the
// caption row and up to 65,535 rows; further rows continue on further sheets. A group row
// holds the group's text in its first cell.
class XlsExporter
{
public:
    static constexpr int rowsPerSheet = 65535;

    static ExportResult write(const ExportView &view, QIODevice &device);
    static ExportResult save(const ExportView &view, const QString &fileName);
};
