#pragma once

#include "Report.h"
#include "ReportPictures.h"
#include "Result.h"

#include <QByteArray>
#include <QString>

// The report as one HTML page that loads nothing from outside: its style sheet inline (with one for
// printing on A4), its charts and sparklines as inline SVG, its pictures as data: addresses, a
// Content-Security-Policy that allows nothing else, and no script. Every text from the site is
// escaped, and only an http(s) address becomes a link.
namespace ReportHtml {

// The page, in UTF-8.
QByteArray page(const Report &report, const ReportPictures &pictures);
// Writes the page to the file, replacing it only once the page is whole.
Result<> save(const Report &report, const ReportPictures &pictures, const QString &fileName);

} // namespace ReportHtml
