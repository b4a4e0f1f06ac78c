/*
 * Adds, lists, removes and runs the watches saved in a history database. run() maps the action to
 * a method through runOnDatabase, and the method gets the opened HistoryStore. Removing and
 * running share namedWatches to turn names into Watch records, while adding may first read its
 * phrases from a file. Running passes the chosen watches to a WatchRunner under an InterruptGuard,
 * then prints one line for each result and derives the exit code from the outcome.
 */
#include "WatchCommand.h"

#include "CliUserInteraction.h"
#include "ConsoleProgress.h"
#include "DatabaseCommand.h"
#include "HistoryStore.h"
#include "InterruptGuard.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "WatchRunner.h"

#include <QFile>
#include <QJsonObject>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// An invalid time becomes JSON null, so the key is present in each object whether or not there is
// a time.
QJsonValue timeOrNull(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(utcText(time)) : QJsonValue();
}

QString outcomeText(const Watch &watch)
{
    return watch.lastOutcome ? runStateWord(*watch.lastOutcome) : QString();
}

// A missing last outcome is null here, while the plain list shows it as empty text.
QJsonObject jsonOf(const Watch &watch)
{
    return {{u"name"_s, watch.name},
            {u"kind"_s, KindDescription::of(watch.kind).cliWord},
            {u"site"_s, watch.site},
            {u"query"_s, watch.queryText()},
            {u"every"_s, watch.everyDays},
            {u"last_run"_s, timeOrNull(watch.lastRun)},
            {u"next_due"_s, timeOrNull(watch.nextDue)},
            {u"last_outcome"_s, watch.lastOutcome ? QJsonValue(outcomeText(watch)) : QJsonValue()}};
}

QStringList fieldsOf(const Watch &watch)
{
    return {watch.name,
            KindDescription::of(watch.kind).cliWord,
            watch.queryText(),
            QString::number(watch.everyDays),
            utcText(watch.lastRun),
            utcText(watch.nextDue),
            outcomeText(watch)};
}

// "Home decor: 48 rows, done"
QString resultLine(const WatchResult &result)
{
    // No state means the runner did not run this watch, so there is no row count or outcome to
    // print.
    if (!result.state)
        return result.name + u": not run; another program is running it, or it is not due any more"_s;
    QString line =
        result.name + u": "_s + QString::number(result.rows) + u" rows, "_s + runStateWord(*result.state);
    // A message goes in brackets after the outcome, as in "Home decor: 48 rows, done (message)".
    if (!result.message.isEmpty())
        line += u" ("_s + result.message + u')';
    return line;
}

} // namespace

WatchCommand::WatchCommand(WatchCommandLine line) : m_line(std::move(line)) {}

int WatchCommand::run()
{
    using Action = WatchCommandLine::Action;
    return runOnDatabase(m_line.database, *this, m_line.action,
                         {{Action::Add, &WatchCommand::add},
                          {Action::List, &WatchCommand::list},
                          {Action::Remove, &WatchCommand::remove},
                          {Action::Run, &WatchCommand::runWatches}});
}

std::optional<QStringList> WatchCommand::phrasesOfFile()
{
    QFile file(m_line.phrasesFile);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(problemText(Problem::cannotRead(m_line.phrasesFile, file.errorString())));
        return std::nullopt;
    }
    QStringList phrases;
    // Splitting at line feeds leaves the carriage return of a CRLF file on each line, so it is cut
    // off here: "red shoes\r" becomes "red shoes". The loop variable is a copy because chop()
    // changes it.
    for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Trimming serves the blank test only; spaces around a phrase are kept. The empty piece
        // after a final line feed is dropped here too.
        if (!line.trimmed().isEmpty())
            phrases.append(line);
    }
    return phrases;
}

int WatchCommand::add(HistoryStore &store)
{
    Watch watch = m_line.watch;
    if (!m_line.phrasesFile.isEmpty()) {
        const std::optional<QStringList> phrases = phrasesOfFile();
        if (!phrases)
            return 1;
        // A file of blank lines reads without error, so it is refused here before a watch without
        // phrases could reach the store.
        if (phrases->isEmpty()) {
            printError(m_line.phrasesFile + u" holds no phrase"_s);
            return 1;
        }
        // Phrases from the file replace those the command line put into the watch; they are not
        // added to them.
        watch.phrases = *phrases;
    }
    if (store.addWatch(watch))
        return 0;
    printError(problemText(store.takeProblem().value_or(Problem{})));
    return 1;
}

int WatchCommand::list(HistoryStore &store)
{
    const QList<Watch> watches = store.watches();
    // Without this check a failed read could be printed as an empty list of watches.
    if (const std::optional<Problem> problem = store.takeProblem()) {
        printError(problemText(*problem));
        return 1;
    }
    printList(watches, m_line.json, jsonOf, fieldsOf);
    return 0;
}

std::optional<QList<Watch>> WatchCommand::namedWatches(HistoryStore &store)
{
    // Without names a failure of the store is not reported here: the list is returned as it is and
    // the problem stays in the store for the caller to take.
    if (m_line.names.isEmpty())
        return store.watches();
    QList<Watch> watches;
    for (const QString &name : m_line.names) {
        const std::optional<Watch> watch = store.watch(name);
        if (!watch) {
            printError(problemText(store.takeProblem().value_or(Problem{})));
            return std::nullopt;
        }
        watches.append(*watch);
    }
    return watches;
}

int WatchCommand::remove(HistoryStore &store)
{
    const std::optional<QList<Watch>> watches = namedWatches(store);
    if (!watches)
        return 1;
    if (store.removeWatch(watches->constFirst().id))
        return 0;
    printError(problemText(store.takeProblem().value_or(Problem{})));
    return 1;
}

int WatchCommand::runWatches(HistoryStore &store)
{
    std::optional<QList<Watch>> watches = namedWatches(store);
    // Comes before the test of the list, because a failed read of all watches still yields a list.
    // For an unknown name namedWatches has already taken and printed the problem, and the test
    // below ends the command.
    if (const std::optional<Problem> problem = store.takeProblem()) {
        printError(problemText(*problem));
        return 1;
    }
    if (!watches)
        return 1;
    if (m_line.due) {
        // One clock reading serves the whole selection, so all watches are judged against the same
        // moment.
        const QDateTime now = HistoryStore::systemClock();
        watches->removeIf([&now](const Watch &watch) { return !watch.isDueAt(now); });
    }
    ConsoleProgress progress(stderr);
    CliUserInteraction interaction(progress);
    RunContext whole;
    WatchesOutcome outcome;
    {
        // The inner block ends the guard as soon as the runs are over, so Ctrl-C has its default
        // effect again while the results are printed.
        InterruptGuard interrupt(whole);
        outcome = WatchRunner({m_line.database, HistoryStore::systemClock, problemText, ProxySetting{}})
                      .run(*watches, m_line.due, whole, progress);
    }
    progress.breakLine();
    for (const WatchResult &result : outcome.watches)
        printError(resultLine(result));
    if (outcome.notRecorded)
        interaction.showWarning(problemText(*outcome.notRecorded));
    // A connection failure outranks a recording failure: when both happened the warning is still
    // shown, but the exit code is 1.
    if (outcome.connectionFailed)
        return 1;
    return outcome.notRecorded ? RecordingFailed : 0;
}
