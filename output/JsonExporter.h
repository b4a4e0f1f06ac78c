#pragma once

#include "ExportResult.h"

class ExportView;
class QIODevice;
class QString;

// JSON, UTF-8 without a byte-order mark: an array of objects, one per data row shown, keyed
// by caption in column order (every column that is visible or grouped). Numbers are numbers,
// an empty number cell is null, an empty text is "".
class JsonExporter
{
public:
    static ExportResult write(const ExportView &view, QIODevice &device);
    static ExportResult save(const ExportView &view, const QString &fileName);
};
