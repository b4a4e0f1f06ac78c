#include "ExportFormat.h"

#include "CsvExporter.h"
#include "HtmlExporter.h"
#include "JsonExporter.h"
#include "TextExporter.h"
#include "XlsExporter.h"
#include "XlsxExporter.h"

QString ExportFormat::extension(Kind kind)
{
    switch (kind) {
    case Html:
        return QStringLiteral("html");
    case Xls:
        return QStringLiteral("xls");
    case Text:
        return QStringLiteral("txt");
    case Xlsx:
        return QStringLiteral("xlsx");
    case Csv:
        return QStringLiteral("csv");
    case Json:
        return QStringLiteral("json");
    }
    return {};
}

std::optional<ExportFormat::Kind> ExportFormat::fromExtension(const QString &extension)
{
    for (Kind kind : all) {
        if (extension.compare(ExportFormat::extension(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

QString ExportFormat::dialogFilter(Kind kind)
{
    switch (kind) {
    case Html:
        return QStringLiteral("Web page Files (*.HTML)|*.HTML");
    case Xls:
        return QStringLiteral("Microsoft Excel Files (*.XLS)|*.XLS");
    case Text:
        return QStringLiteral("Text Files (*.TXT)|*.TXT");
    case Xlsx:
        return QStringLiteral("Excel Workbook Files (*.XLSX)|*.XLSX");
    case Csv:
        return QStringLiteral("CSV Files (*.CSV)|*.CSV");
    case Json:
        return QStringLiteral("JSON Files (*.JSON)|*.JSON");
    }
    return {};
}

QString ExportFormat::menuText(Kind kind)
{
    switch (kind) {
    case Html:
        return QStringLiteral("Export to HTML");
    case Xls:
        return QStringLiteral("Export to Excel");
    case Text:
        return QStringLiteral("Export to Text");
    case Xlsx:
        return QStringLiteral("Export to Excel 2007+ (XLSX)");
    case Csv:
        return QStringLiteral("Export to CSV");
    case Json:
        return QStringLiteral("Export to JSON");
    }
    return {};
}

ExportResult ExportFormat::save(Kind kind, const ExportView &view, const QString &fileName)
{
    switch (kind) {
    case Html:
        return HtmlExporter::save(view, fileName);
    case Xls:
        return XlsExporter::save(view, fileName);
    case Text:
        return TextExporter::save(view, fileName);
    case Xlsx:
        return XlsxExporter::save(view, fileName);
    case Csv:
        return CsvExporter::save(view, fileName);
    case Json:
        return JsonExporter::save(view, fileName);
    }
    return {};
}
