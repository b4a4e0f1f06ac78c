#pragma once

#include "Report.h"
#include "ReportPictures.h"
#include "Result.h"
#include "WatchReports.h"

#include <QByteArray>
#include <QString>

// The report as a PDF: the HTML form's content on A4 pages, numbered, laid out by QTextDocument
// and written by QPdfWriter. Its text is text (selectable, found by pdftotext), its chart and
// sparklines' too (the HTML form's drawings, painted as vectors and text), and its pictures are
// embedded. Every site text goes in as plain text; only an http(s) address becomes a link. A
// heading stays on the page of what follows it, and a chart is never parted by a page's end. Needs
// Qt Gui, and no display: it runs on any thread, offscreen too.
namespace ReportPdf {

// The PDF's bytes.
QByteArray document(const Report &report, const ReportPictures &pictures);
// Writes the PDF to the file, replacing it only once it is whole.
Result<> save(const Report &report, const ReportPictures &pictures, const QString &fileName);
// The PDF form, for WatchReports::write.
WatchReports::Saver saver();

} // namespace ReportPdf
