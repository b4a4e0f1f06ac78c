#pragma once

#include <QString>

// Reads a written workbook back before it replaces anything: when its temporary files
// cannot be written (a full disk, a file-size limit), the spreadsheet library packs the
// parts cut short and still reports success.
class XlsxPackageCheck
{
public:
    // Empty when the package is whole and each of its XML parts ends with its root
    // element's closing tag; else the reason.
    static QString problem(const QString &fileName);
};
