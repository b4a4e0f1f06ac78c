#pragma once

#include "HistoryCommand.h"
#include "WatchReportHandOver.h"

// "vantorel-cli history [--db FILE] report RUN_A RUN_B|previous -o OUT.html|OUT.pdf": the report of two
// runs, with the pictures of the picture cache an installed window keeps (fetching what it lacks).
// Its pictures and its PDF need Qt Gui, so it runs in a program of its own (vantorel-cli-report),
// which vantorel-cli hands the command to.
class ReportCommand : public HistoryCommand
{
public:
    using HistoryCommand::HistoryCommand;

    // As compare: 0 when written (a picture that cannot be had is left out, and told); 1 when the
    // database or the file failed, a run is unknown or has no previous run, or the runs are of two
    // kinds.
    int run();
};

// What vantorel-cli-report does for vantorel-cli's watch run: the watch run's report written into
// the folder, its file's full name printed on stdout; 0 when written, 1 (told on stderr) when not.
int runWatchReport(const WatchReportLine &line);
