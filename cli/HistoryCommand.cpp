/*
 * Carries out one action on a history database and turns its result into an exit status. run()
 * picks the member for the action; each member passes place() to HistoryTasks, which does the
 * database work. A failed task is told on stderr by valueOrTold or exitStatusOf and gives 1. Lists
 * and the pruning summary go to stdout, while rows and comparisons become a table that
 * ConvertCommand::writeTable puts into the output file.
 */
#include "HistoryCommand.h"

#include "CliArguments.h"
#include "ConvertCommand.h"
#include "DatabaseCommand.h"
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "ProjectFileWriter.h"
#include "ResultTable.h"

#include <QJsonObject>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The JSON form holds more than the tab-separated one: watch, user and machine appear only here. A
// run without a watch gets null, so the key is present for every run.
QJsonObject jsonOf(const RunSummary &run)
{
    return {{u"id"_s, run.id},
            {u"start"_s, utcText(run.start.started)},
            {u"kind"_s, KindDescription::of(run.start.kind).cliWord},
            {u"query"_s, run.start.query.text()},
            {u"rows"_s, run.rows},
            {u"outcome"_s, runStateWord(run.state)},
            {u"watch"_s, run.start.watch.isEmpty() ? QJsonValue() : QJsonValue(run.start.watch)},
            {u"user"_s, run.start.user},
            {u"machine"_s, run.start.machine}};
}

QStringList fieldsOf(const RunSummary &run)
{
    return {QString::number(run.id), utcText(run.start.started), KindDescription::of(run.start.kind).cliWord,
            run.start.query.text(),  QString::number(run.rows),  runStateWord(run.state)};
}

// "1 run", "2 runs".
QString counted(qint64 count, const QString &thing)
{
    return QString::number(count) + u' ' + thing + (count == 1 ? QString() : u"s"_s);
}

} // namespace

HistoryCommand::HistoryCommand(HistoryCommandLine line) : m_line(std::move(line)) {}

// An action missing from this table makes runAction return 2 without a message, so a new action
// needs its entry here.
int HistoryCommand::run()
{
    using Action = HistoryCommandLine::Action;
    return runAction(*this, m_line.action,
                     {{Action::List, &HistoryCommand::list},
                      {Action::Show, &HistoryCommand::show},
                      {Action::Delete, &HistoryCommand::remove},
                      {Action::Prune, &HistoryCommand::prune},
                      {Action::Compare, &HistoryCommand::compare},
                      {Action::Trend, &HistoryCommand::trend}});
}

// Access follows from the action, so the members that only read open the history for reading.
HistoryPlace HistoryCommand::place() const
{
    using Access = HistoryConnection::Access;
    return {m_line.database, HistoryConnection::systemClock, changes() ? Access::Change : Access::Read};
}

int HistoryCommand::list()
{
    const std::optional<HistoryTasks::RunList> listed =
        valueOrTold(HistoryTasks::listRuns(place(), m_line.kind));
    if (!listed)
        return 1;
    // A notice does not fail the command; it goes to stderr, which keeps the JSON on stdout
    // parsable.
    if (listed->notice)
        printError(problemText(*listed->notice));
    printList(listed->runs, m_line.json, jsonOf, fieldsOf);
    return 0;
}

std::optional<QList<RunSummary>> HistoryCommand::namedRuns()
{
    return valueOrTold(HistoryTasks::runsOf(place(), m_line.runs));
}

int HistoryCommand::show()
{
    const std::optional<QList<RunSummary>> runs = namedRuns();
    if (!runs)
        return 1;
    const RunSummary &run = runs->constFirst();
    // Can be checked only now, as the run's kind comes from the database. It still precedes the
    // reading of the rows, and a mismatch ends with 2 like any other usage error.
    const QString problem = ConvertCommand::outputProblem(m_line.output, run.start.kind);
    if (!problem.isEmpty())
        return usageError(problem);
    std::optional<QList<QStringList>> rows = valueOrTold(HistoryTasks::runRows(place(), run));
    if (!rows)
        return 1;
    // The rows as the harvest's project file holds them, in whatever format OUT takes: a Top Pinners
    // location keeps its "|" in the table, which a project file's field cannot.
    for (QStringList &row : *rows) {
        for (QString &cell : row)
            cell = ProjectFileWriter::fieldText(cell);
    }
    ResultTable table(run.start.kind);
    // A refused row ends the command before writeTable is called, so no output file is written.
    if (const std::optional<Problem> refused = table.appendRows(*rows)) {
        printError(problemText(*refused));
        return 1;
    }
    return ConvertCommand::writeTable(table, m_line.output);
}

int HistoryCommand::usageError(const QString &message)
{
    std::fputs(UsageError(message, u"history"_s).report().toLocal8Bit().constData(), stderr);
    return 2;
}

int HistoryCommand::remove()
{
    // Every run named must be there, or none is deleted.
    if (!namedRuns())
        return 1;
    return exitStatusOf(HistoryTasks::deleteRuns(place(), m_line.runs));
}

// A dry run of prune only reads; delete and a real prune are the two cases that need change
// access.
bool HistoryCommand::changes() const
{
    using Action = HistoryCommandLine::Action;
    return m_line.action == Action::Delete || (m_line.action == Action::Prune && !m_line.prune.dryRun);
}

int HistoryCommand::prune()
{
    const std::optional<HistoryTasks::Pruning> pruned =
        valueOrTold(HistoryTasks::pruneRuns(place(), m_line.prune));
    if (!pruned)
        return 1;
    // Pruned runs are printed as tab-separated lines whatever m_line.json says.
    printList(pruned->runs, false, jsonOf, fieldsOf);
    const RunDeletion &deleted = pruned->deleted;
    // One run with 20 rows and no items reads "Deleted 1 run (20 rows) and 0 items that no other
    // run uses."
    printOut((m_line.prune.dryRun ? u"Would delete "_s : u"Deleted "_s) + counted(deleted.runs, u"run"_s) +
             u" ("_s + counted(deleted.rows, u"row"_s) + u") and "_s + counted(deleted.items, u"item"_s) +
             u" that no other run uses.\n"_s);
    return 0;
}

// With previous set, only the first named run is used and its partner is found by the task;
// otherwise m_line.runs must hold two runs, passed on in the order given.
int HistoryCommand::compare()
{
    const std::optional<RunComparison::Trend> trend = valueOrTold(
        m_line.previous ? HistoryTasks::compareWithPrevious(place(), m_line.runs.constFirst())
                        : HistoryTasks::compareRuns(place(), m_line.runs.at(0), m_line.runs.at(1)));
    if (!trend)
        return 1;
    // A trend table has no kind, so the output must have an export format's extension; writeTable
    // relies on that.
    return ConvertCommand::writeTable(*trend->table, m_line.output);
}

// Needs at least one named run; only the first is used, and earlierRuns is handed to the task with
// it.
int HistoryCommand::trend()
{
    const std::optional<RunsTrend::Trend> trend =
        valueOrTold(HistoryTasks::trendOverRuns(place(), m_line.runs.constFirst(), m_line.earlierRuns));
    if (!trend)
        return 1;
    return ConvertCommand::writeTable(*trend->table, m_line.output);
}
