#pragma once

#include "AlertDelivery.h"
#include "HistoryPlace.h"
#include "Report.h"
#include "ReportPictures.h"
#include "Result.h"
#include "RunRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A watch run's report, written into a folder as a file of its own: what `watch run --report-dir`
// writes after each run.
namespace WatchReports {

// The pictures of these addresses, had as the front end has them; an address it cannot have is
// left out. Empty for a report without pictures.
using FetchPictures = std::function<ReportPictures(const QStringList &addresses)>;

// "WATCH-YYYY-MM-DD", or "WATCH-PHRASE-YYYY-MM-DD" for a run with a phrase: the local date of the
// run's start, and every character of the name and the phrase other than a letter, a digit, '.',
// '_' or '-' as '-'.
QString fileStem(const RunSummary &run);
// STEM.EXTENSION in the folder, or STEM-2.EXTENSION, STEM-3.EXTENSION, ... when that is taken.
QString freeFileName(const QString &folder, const QString &stem, const QString &extension);

// A form a report is written in: its file's extension and how it is saved (ReportHtml::save, or
// ReportPdf::save where Qt Gui may be mapped).
struct Saver
{
    QString extension; // "html", "pdf"
    std::function<Result<>(const Report &report, const ReportPictures &pictures, const QString &fileName)>
        save;
};
// The HTML form, which any program can write.
Saver htmlSaver();

// Writes the report of the watch's run (ReportTasks::ofWatchRun: against its previous run, a
// watch's first run of its own rows, with its alerts) into the folder, made when missing: the
// file's full name.
Result<QString> write(const HistoryPlace &place, qint64 run, const QString &folder,
                      const FetchPictures &pictures, const ReportProgram &program, const Saver &saver);

// The PDF report that writeInto writes into a folder of its own (the file's full name), read back
// as the attachment of a run's message, named as the file; the folder goes afterwards.
Result<AlertAttachment> pdfAttachment(const std::function<Result<QString>(const QString &folder)> &writeInto);

} // namespace WatchReports
