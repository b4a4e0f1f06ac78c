#pragma once

#include "ChartTypes.h"
#include "HistoryPlace.h"
#include "HistoryTasks.h"
#include "RunRecord.h"
#include "TableKind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CliArguments;

struct HistoryCommandLine
{
    enum class Action
    {
        List,
        Show,
        Delete,
        Prune,
        Compare,
        Trend,
        Chart,
        Report
    };
    Action action = Action::List;
    QString database;
    std::optional<TableKind> kind; // list: of one kind only
    bool json = false;             // list
    QList<qint64> runs;    // show, trend: one; delete: one or more; compare, report: two, or one and previous
    bool previous = false; // compare, report: with the run's previous one
    int earlierRuns = 0;   // trend, report: how many runs before the run it takes, at most
    QString output;        // show, compare, trend, chart, report
    ChartType chart = ChartType::Top; // chart
    std::optional<QString> by;        // chart: the count column's caption, as given; none: the sort's
    QStringList items;                // chart over-time: the items' identities
    HistoryTasks::PruneChoice prune;  // prune
};

// "vantorel-cli history [--db FILE] list|show|delete|prune|compare|trend": the runs kept in a history
// database.
// Its chart and report actions are ChartCommand's and ReportCommand's, each in a program of its own.
class HistoryCommand
{
public:
    // The command's line in the program's help.
    static QString summary();
    // Reads the arguments after "history" into parsed, the chart action's too; throws UsageError.
    // In HistoryGrammar.cpp.
    static void parse(const QStringList &arguments, CliArguments &parsed);

    explicit HistoryCommand(HistoryCommandLine line);

    // 0 when done; 1 when the database or an output file failed, a run is unknown, or two runs
    // cannot be compared; 2 for an output the run's kind cannot be written to.
    int run();

protected:
    // Only read, but for delete and a prune that is no dry run: the command never makes a history.
    HistoryPlace place() const;
    bool changes() const;
    // The runs the command names; none after naming one that is missing.
    std::optional<QList<RunSummary>> namedRuns();
    static int usageError(const QString &message);

    HistoryCommandLine m_line;

private:
    int list();
    int show();
    int remove();
    int prune();
    int compare();
    int trend();
};
