#pragma once

#include "ColumnDef.h"

#include <QString>

// The window's words for the texts that the layers below it keep in English (kinds/Wording.h):
// each is translated here, by the context its source marks it in, only as the window shows it.
namespace WindowTexts {

// A kind's table name, tab caption or column caption (context "Kinds").
QString ofKinds(const QString &english);
// A column's caption, one made of another's translated by its form.
QString ofColumn(const ColumnDef &column);
// A file dialog's "display text|pattern" filter (context "FileFilters").
QString ofFileFilters(const QString &english);
// An export format's menu entry (context "ExportFormats").
QString ofExportFormats(const QString &english);
// An alert channel's caption (context "AlertChannels").
QString ofAlertChannels(const QString &english);
// A filter's operator, e.g. "contains" (context "Filters").
QString ofFilters(const QString &english);
// A chart type's menu entry (context "ChartTypes").
QString ofChartTypes(const QString &english);

} // namespace WindowTexts
