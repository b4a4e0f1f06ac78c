// vantorel-cli-report: the report action of vantorel-cli, which hands it over with its arguments.
#include "CliArguments.h"
#include "QtPlatformNotes.h"
#include "ReportCommand.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QtPlatformNotes::leaveOut();
    // No display is needed: the PDF is laid out and drawn offscreen, unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList given = QGuiApplication::arguments().mid(1);
    // vantorel-cli's watch run hands over a watch run's report on a line of their own.
    if (const std::optional<WatchReportLine> watchReport = WatchReportLine::parse(given))
        return runWatchReport(*watchReport);
    CliArguments arguments;
    try {
        arguments = CliArguments::parse(given);
    } catch (const UsageError &error) {
        std::fputs(error.report().toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (arguments.command != CliArguments::Command::History ||
        arguments.history.action != HistoryCommandLine::Action::Report) {
        std::fputs("vantorel-cli-report: takes the arguments of vantorel-cli history report\n", stderr);
        return 2;
    }
    return ReportCommand(arguments.history).run();
}
