#include "HistoryCommand.h"

#include "CliArguments.h"
#include "ConvertCommand.h"
#include "DatabaseCommand.h"
#include "HistoryStore.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "ResultTable.h"

#include <QJsonObject>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int RowsPerRead = 10000;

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

} // namespace

HistoryCommand::HistoryCommand(HistoryCommandLine line) : m_line(std::move(line)) {}

int HistoryCommand::run()
{
    using Action = HistoryCommandLine::Action;
    return runOnDatabase(m_line.database, *this, m_line.action,
                         {{Action::List, &HistoryCommand::list},
                          {Action::Show, &HistoryCommand::show},
                          {Action::Delete, &HistoryCommand::remove},
                          {Action::Compare, &HistoryCommand::compare}});
}

int HistoryCommand::list(HistoryStore &store)
{
    const QList<RunSummary> runs = store.runs(m_line.kind);
    if (const std::optional<Problem> problem = store.takeProblem()) {
        printError(problemText(*problem));
        return 1;
    }
    printList(runs, m_line.json, jsonOf, fieldsOf);
    return 0;
}

std::optional<QList<RunSummary>> HistoryCommand::namedRuns(HistoryStore &store)
{
    QList<RunSummary> runs;
    for (const qint64 id : m_line.runs) {
        const std::optional<RunSummary> run = store.run(id);
        if (!run) {
            printError(problemText(store.takeProblem().value_or(Problem{
                .what = Problem::What::NoSuchRun, .file = store.shown(), .text = QString::number(id)})));
            return std::nullopt;
        }
        runs.append(*run);
    }
    return runs;
}

int HistoryCommand::show(HistoryStore &store)
{
    const std::optional<QList<RunSummary>> runs = namedRuns(store);
    if (!runs)
        return 1;
    const RunSummary &run = runs->constFirst();
    const QString problem = ConvertCommand::outputProblem(m_line.output, run.start.kind);
    if (!problem.isEmpty())
        return usageError(problem);
    const std::optional<QList<QStringList>> rows = allRows(store, run);
    if (!rows)
        return 1;
    ResultTable table(run.start.kind);
    table.appendRows(*rows);
    return ConvertCommand::writeTable(table, m_line.output);
}

std::optional<QList<QStringList>> HistoryCommand::allRows(HistoryStore &store, const RunSummary &run)
{
    QList<QStringList> all;
    for (qint64 first = 1;; first += RowsPerRead) {
        const QList<QStringList> rows = store.rows(run, first, RowsPerRead);
        if (const std::optional<Problem> failure = store.takeProblem()) {
            printError(problemText(*failure));
            return std::nullopt;
        }
        if (rows.isEmpty())
            return all;
        all.append(rows);
    }
}

int HistoryCommand::usageError(const QString &message)
{
    std::fputs(UsageError(message, u"history"_s).report().toLocal8Bit().constData(), stderr);
    return 2;
}

int HistoryCommand::remove(HistoryStore &store)
{
    if (!namedRuns(store))
        return 1;
    if (store.deleteRuns(m_line.runs))
        return 0;
    printError(problemText(store.takeProblem().value_or(Problem{})));
    return 1;
}

int HistoryCommand::compare(HistoryStore &store)
{
    std::optional<QList<RunSummary>> runs = namedRuns(store);
    if (!runs)
        return 1;
    if (m_line.previous) {
        const std::optional<RunSummary> previous = store.previousRun(runs->constFirst());
        if (!previous) {
            printError(problemText(
                store.takeProblem().value_or(Problem{.what = Problem::What::NoEarlierRun,
                                                     .file = store.shown(),
                                                     .text = QString::number(runs->constFirst().id)})));
            return 1;
        }
        runs->append(*previous);
    }
    const std::optional<RunComparison::Trend> trend = store.compare(runs->at(0), runs->at(1));
    if (!trend) {
        printError(problemText(store.takeProblem().value_or(Problem{})));
        return 1;
    }
    return ConvertCommand::writeTable(*trend->table, m_line.output);
}
