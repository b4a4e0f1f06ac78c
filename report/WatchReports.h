#pragma once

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
// STEM.html in the folder, or STEM-2.html, STEM-3.html, ... when that is taken.
QString freeFileName(const QString &folder, const QString &stem);

// Writes the report of the watch's run (ReportTasks::ofWatchRun: against its previous run, a
// watch's first run of its own rows, with its alerts) as HTML into the folder, made when missing:
// the file's full name.
Result<QString> write(const HistoryPlace &place, qint64 run, const QString &folder,
                      const FetchPictures &pictures, const ReportProgram &program);

} // namespace WatchReports
