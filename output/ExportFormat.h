#pragma once

#include "ExportResult.h"

#include <QString>

#include <optional>

class ExportView;

// The export formats, with what the Save menu and the command line need to know of them.
class ExportFormat
{
public:
    enum Kind
    {
        Html,
        Xls,
        Text,
        Xlsx,
        Csv,
        Json
    };

    static constexpr Kind all[] = {Html, Xls, Text, Xlsx, Csv, Json};

    // "html", "xls", "txt", "xlsx", "csv", "json": the extension and the save command's type.
    static QString extension(Kind kind);
    // By extension, in any letter case.
    static std::optional<Kind> fromExtension(const QString &extension);
    // The save dialog's filter: display text and pattern joined by "|".
    static QString dialogFilter(Kind kind);
    // The Save menu's entry.
    static QString menuText(Kind kind);

    static ExportResult save(Kind kind, const ExportView &view, const QString &fileName);
};
