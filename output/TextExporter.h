#pragma once

#include "ExportResult.h"

class ExportView;
class QIODevice;
class QString;

// Tab-separated text: the caption line first, CR LF line ends, UTF-8 with a byte-order mark.
// A tab or line break inside a cell becomes a space; a group row is a line with its text.
class TextExporter
{
public:
    static ExportResult write(const ExportView &view, QIODevice &device);
    static ExportResult save(const ExportView &view, const QString &fileName);
};
