#pragma once

#include "ExportResult.h"

class ExportView;
class QIODevice;
class QString;

// A complete HTML5 page holding one table: a caption row, the rows shown, group rows as a
// row with the group's text. Every text is escaped; a cell of a link column is a link only
// when it holds an http(s) address.
class HtmlExporter
{
public:
    static ExportResult write(const ExportView &view, QIODevice &device);
    static ExportResult save(const ExportView &view, const QString &fileName);
};
