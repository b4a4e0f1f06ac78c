#pragma once

#include "PictureLoader.h"
#include "Report.h"
#include "ReportTasks.h"

#include <QObject>

#include <functional>

class LockedTask;
class MainStatusBar;
class RunHost;
class UserInteraction;
struct ProgramSettings;

// "Report…" of a trend table: the report of its two runs, HTML or PDF by the file's extension,
// gathered, given its pictures (through the picture cache) and written on the worker while the window
// is locked, with progress and Abort; the status bar then says where it went.
class ReportCommands : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        ProgramSettings &settings;
        UserInteraction &interaction;
        MainStatusBar &statusBar;
        RunHost &host;
        // The picture cache and the fetching rules of the window's thumbnails, as they are now.
        std::function<PictureSettings()> pictures;
        ReportProgram program;
    };

    explicit ReportCommands(Services services, QObject *parent = nullptr);

    // Asks for the file ("report-pins-2027-01-04.html" proposed), then writes the report.
    void write(const ReportRuns &runs);

private:
    void written(const Result<> &outcome, const QString &fileName);

    Services m_services;
    LockedTask *m_task;
};
