/*
 * Keeps one table row per export format, tying its extension, dialog filter and menu texts to the
 * save function of its exporter. Lookup by enum value indexes the table directly; lookup by
 * extension walks the enum list and asks the same table.
 */
#include "ExportFormat.h"

#include "CsvExporter.h"
#include "HtmlExporter.h"
#include "JsonExporter.h"
#include "TextExporter.h"
#include "XlsExporter.h"
#include "XlsxExporter.h"

#include <array>

using namespace Qt::StringLiterals;

const ExportFormatDescription &ExportFormatDescription::of(ExportFormat format)
{
    // In the order of the enum, and never changed.
    static const std::array<ExportFormatDescription, std::size(allExportFormats)> formats = {{
        {ExportFormat::Html, u"html"_s, u"Web page Files (*.HTML)|*.HTML"_s, u"Export to HTML"_s,
         u"ExporttoHTML1"_s, HtmlExporter::save},
        {ExportFormat::Xls, u"xls"_s, u"Microsoft Excel Files (*.XLS)|*.XLS"_s, u"Export to Excel"_s,
         u"ExporttoEXCEL1"_s, XlsExporter::save},
        {ExportFormat::Text, u"txt"_s, u"Text Files (*.TXT)|*.TXT"_s, u"Export to Text"_s, u"ExporttoTEXT1"_s,
         TextExporter::save},
        {ExportFormat::Xlsx, u"xlsx"_s, u"Excel Workbook Files (*.XLSX)|*.XLSX"_s,
         u"Export to Excel 2007+ (XLSX)"_s, u"ExporttoXLSX1"_s, XlsxExporter::save},
        {ExportFormat::Csv, u"csv"_s, u"CSV Files (*.CSV)|*.CSV"_s, u"Export to CSV"_s, u"ExporttoCSV1"_s,
         CsvExporter::save},
        {ExportFormat::Json, u"json"_s, u"JSON Files (*.JSON)|*.JSON"_s, u"Export to JSON"_s,
         u"ExporttoJSON1"_s, JsonExporter::save},
    }};
    // The enum value is the index, so a new format needs its row at the matching position: Csv is
    // 4 and finds the fifth row.
    return formats[static_cast<std::size_t>(format)];
}

std::optional<ExportFormat> ExportFormatDescription::ofExtension(const QString &extension)
{
    for (ExportFormat format : allExportFormats) {
        // The stored extension has no dot, so "CSV" matches but ".csv" finds nothing.
        if (extension.compare(of(format).extension, Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}
