#pragma once

#include <QString>

#include <optional>

// The two forms a report is written in, named by the file's extension.
enum class ReportForm
{
    Html,
    Pdf
};

// The form of a file named .html, .htm or .pdf, in any letter case; none for another name.
std::optional<ReportForm> reportFormOf(const QString &fileName);
