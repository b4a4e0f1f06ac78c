#pragma once

#include "ExportResult.h"

class ExportView;
class QIODevice;
class QString;

// An Excel 2007+ workbook written by libxlsxwriter: typed numbers, a bold, frozen caption row
// with an autofilter, link columns as hyperlinks where the cell holds an http(s) address
// within the format's limits (otherwise text), and column widths that fit the texts.
// A link is a HYPERLINK formula whose cached value is the address: the library keeps every
// hyperlink record in memory until the end (kilobytes each, at most 65,530 a sheet), while a
// formula streams like any cell and has no such cap.
class XlsxExporter
{
public:
    static constexpr int rowsPerSheet = 1048575;
    static constexpr int maxUrlLength = 255;

    // The library writes to a named file only: the workbook goes to a temporary file in the
    // target's folder that replaces the target once it is complete.
    static ExportResult save(const ExportView &view, const QString &fileName);
    // Through a temporary file, then copied to the device.
    static ExportResult write(const ExportView &view, QIODevice &device);
};
