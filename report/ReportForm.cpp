/*
 * Picks a report's form from what follows the last dot of the file name: "pins.old.PDF" gives Pdf.
 */
#include "ReportForm.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<ReportForm> reportFormOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"html"_s || suffix == u"htm"_s)
        return ReportForm::Html;
    if (suffix == u"pdf"_s)
        return ReportForm::Pdf;
    return std::nullopt;
}
