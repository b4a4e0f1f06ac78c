/*
 * Keeps one table row per export format, tying its extension, dialog filter and menu texts to the
 * save function of its exporter, so a caller holding a format can write a view without naming the
 * exporter. The lookup by extension searches the same table, so both ways in agree.
 */
#include "ExportFormat.h"

#include "CsvExporter.h"
#include "HtmlExporter.h"
#include "JsonExporter.h"
#include "TextExporter.h"
#include "Wording.h"
#include "XlsExporter.h"
#include "XlsxExporter.h"

#include <array>

using namespace Qt::StringLiterals;

// Built on the first call and shared by later ones, so the reference stays valid while the program
// runs. A format added to allExportFormats without a row here would get an empty one, whose save
// is null.
const ExportFormatDescription &ExportFormatDescription::of(ExportFormat format)
{
    // In the order of the enum, and never changed.
    static const std::array<ExportFormatDescription, std::size(allExportFormats)> formats = {{
        {ExportFormat::Html, u"html"_s,
         english(QT_TRANSLATE_NOOP("FileFilters", "Web page Files (*.HTML)|*.HTML")),
         english(QT_TRANSLATE_NOOP("ExportFormats", "Export to HTML")), u"ExporttoHTML1"_s,
         HtmlExporter::save},
        {ExportFormat::Xls, u"xls"_s,
         english(QT_TRANSLATE_NOOP("FileFilters", "Microsoft Excel Files (*.XLS)|*.XLS")),
         english(QT_TRANSLATE_NOOP("ExportFormats", "Export to Excel")), u"ExporttoEXCEL1"_s,
         XlsExporter::save},
        {ExportFormat::Text, u"txt"_s, english(QT_TRANSLATE_NOOP("FileFilters", "Text Files (*.TXT)|*.TXT")),
         english(QT_TRANSLATE_NOOP("ExportFormats", "Export to Text")), u"ExporttoTEXT1"_s,
         TextExporter::save},
        {ExportFormat::Xlsx, u"xlsx"_s,
         english(QT_TRANSLATE_NOOP("FileFilters", "Excel Workbook Files (*.XLSX)|*.XLSX")),
         english(QT_TRANSLATE_NOOP("ExportFormats", "Export to Excel 2007+ (XLSX)")), u"ExporttoXLSX1"_s,
         XlsxExporter::save},
        {ExportFormat::Csv, u"csv"_s, english(QT_TRANSLATE_NOOP("FileFilters", "CSV Files (*.CSV)|*.CSV")),
         english(QT_TRANSLATE_NOOP("ExportFormats", "Export to CSV")), u"ExporttoCSV1"_s, CsvExporter::save},
        {ExportFormat::Json, u"json"_s,
         english(QT_TRANSLATE_NOOP("FileFilters", "JSON Files (*.JSON)|*.JSON")),
         english(QT_TRANSLATE_NOOP("ExportFormats", "Export to JSON")), u"ExporttoJSON1"_s,
         JsonExporter::save},
    }};
    // The enum's value is the index, unchecked: Csv is 4 and picks the fifth row.
    return formats[static_cast<std::size_t>(format)];
}

std::optional<ExportFormat> ExportFormatDescription::ofExtension(const QString &extension)
{
    for (ExportFormat format : allExportFormats) {
        // The whole extension must match, without a dot: "XLSX" finds Xlsx, ".xlsx" finds nothing.
        if (extension.compare(of(format).extension, Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}
