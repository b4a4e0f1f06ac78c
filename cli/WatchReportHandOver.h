#pragma once

#include "ReportForm.h"
#include "Result.h"

#include <QString>
#include <QStringList>

#include <optional>

// A watch run's report, made by vantorel-cli-report for vantorel-cli (whose watch run maps no Qt
// Gui, which the pictures and the PDF need): the run against its previous run, or alone for a
// watch's first run (WatchReports::write), written into a folder and named as --report-dir names
// it. The two programs' own command line, never a user's:
//   vantorel-cli-report --watch-report RUN --into FOLDER --form html|pdf [--db DB]
struct WatchReportLine
{
    QString database; // empty: the default history
    qint64 run = 0;
    QString folder;
    ReportForm form = ReportForm::Html;

    QStringList arguments() const;
    // The line of those arguments; none for any other.
    static std::optional<WatchReportLine> parse(const QStringList &arguments);
};

// A report that vantorel-cli-report wrote.
struct WrittenReport
{
    QString fileName; // in full
    QString told;     // what it tells of it (pictures left out); empty for nothing
};

// Has vantorel-cli-report write the report and waits for it: the report, or why not, as that
// program words it.
Result<WrittenReport> writeWatchReport(const WatchReportLine &line);
