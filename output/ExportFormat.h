#pragma once

#include "ExportResult.h"

#include <QString>

#include <optional>

class ExportView;

// The export formats.
enum class ExportFormat
{
    Html,
    Xls,
    Text,
    Xlsx,
    Csv,
    Json
};

// What the Save menu, the file dialog and the command line know of one format, and its writer.
struct ExportFormatDescription
{
    ExportFormat format;
    QString extension;    // "html": what the file gets, in lower case
    QString dialogFilter; // the save dialog's "display text|pattern"
    QString menuText;     // the Save menu's entry
    QString menuItemName; // and its object name
    ExportResult (*save)(const ExportView &view, const QString &fileName);

    static const ExportFormatDescription &of(ExportFormat format);
    // By extension, in any letter case.
    static std::optional<ExportFormat> ofExtension(const QString &extension);
};

inline constexpr ExportFormat allExportFormats[] = {ExportFormat::Html, ExportFormat::Xls,
                                                    ExportFormat::Text, ExportFormat::Xlsx,
                                                    ExportFormat::Csv,  ExportFormat::Json};
