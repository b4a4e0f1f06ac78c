/*
 * Carries out one parsed watch action against the history database and turns its result into
 * output and an exit status. run picks the action's method, and place opens the database with the
 * access that action needs. The simple actions look a watch up by name, then read or change it
 * through WatchTasks. Running watches goes further: alerts go out through a ChannelDelivery, which
 * may ask for a PDF attachment, and once the runs are over their results, warnings and HTML
 * reports are told on stderr, keeping stdout for lists, rules and alerts.
 */
#include "WatchCommand.h"

#include "AlertRules.h"
#include "AlertSettings.h"
#include "ChannelDelivery.h"
#include "CliArguments.h"
#include "CliUserInteraction.h"
#include "ConsoleProgress.h"
#include "DatabaseCommand.h"
#include "DeliveryEnvironment.h"
#include "InterruptGuard.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "WatchReportHandOver.h"
#include "WatchReports.h"
#include "WatchTasks.h"

#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// An invalid time, such as that of a watch without a last run, becomes JSON null rather than an
// empty string.
QJsonValue timeOrNull(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(utcText(time)) : QJsonValue();
}

// Without an outcome the text is empty, which suits the column in fieldsOf; jsonOf tests
// lastOutcome itself so as to write null instead.
QString outcomeText(const Watch &watch)
{
    return watch.lastOutcome ? runStateWord(*watch.lastOutcome) : QString();
}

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

// "Home decor: 48 rows, done", with its alerts when it fired any: "..., 3 alerts"
QString resultLine(const WatchResult &result)
{
    // No state means that this program did not run the watch, so there are no rows or alerts to
    // tell.
    if (!result.state)
        return result.name + u": not run; another program is running it, or it is not due any more"_s;
    QString line =
        result.name + u": "_s + QString::number(result.rows) + u" rows, "_s + runStateWord(*result.state);
    if (!result.message.isEmpty())
        line += u" ("_s + result.message + u')';
    if (result.alerts > 0)
        line += result.alerts == 1 ? u", 1 alert"_s : u", %1 alerts"_s.arg(result.alerts);
    return line;
}

// time, watch, run, rule, count, before, now, item, label
QStringList alertFields(const Alert &alert)
{
    // A missing before gives an empty field rather than none, so each line keeps its nine columns
    // and a reader can split it at the tabs.
    return {utcText(alert.time),  alert.watch, QString::number(alert.run),
            alert.rule,           alert.count, alert.before ? alert.before->toString() : QString(),
            alert.now.toString(), alert.item,  alert.label};
}

} // namespace

WatchCommand::WatchCommand(WatchCommandLine line) : m_line(std::move(line)) {}

int WatchCommand::run()
{
    using Action = WatchCommandLine::Action;
    return runAction(*this, m_line.action,
                     {{Action::Add, &WatchCommand::add},
                      {Action::List, &WatchCommand::list},
                      {Action::Remove, &WatchCommand::remove},
                      {Action::Rules, &WatchCommand::rules},
                      {Action::Alerts, &WatchCommand::alerts},
                      {Action::Run, &WatchCommand::runWatches}});
}

HistoryPlace WatchCommand::place() const
{
    using Access = HistoryConnection::Access;
    using Action = WatchCommandLine::Action;
    // Every action but add and list gets Change, even alerts and a rules call that only prints; a
    // new action falls into that group too unless it is named here.
    return {m_line.database, HistoryConnection::systemClock,
            m_line.action == Action::Add    ? Access::Create
            : m_line.action == Action::List ? Access::Read
                                            : Access::Change};
}

std::optional<QStringList> WatchCommand::phrasesOfFile()
{
    QFile file(m_line.phrasesFile);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(problemText(Problem::cannotRead(m_line.phrasesFile, file.errorString())));
        return std::nullopt;
    }
    QStringList phrases;
    // Each line is a copy because the carriage return of a Windows line end is cut from it.
    // Trimming only tests for blank lines, so a phrase keeps its own spaces: "a b \r\n\r\nc" gives
    // "a b " and "c".
    for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            phrases.append(line);
    }
    return phrases;
}

int WatchCommand::add()
{
    Watch watch = m_line.watch;
    if (!m_line.phrasesFile.isEmpty()) {
        // No value means the file could not be read, which phrasesOfFile has already told; an
        // empty list means it held only blank lines, which is told here. Neither stores a watch.
        const std::optional<QStringList> phrases = phrasesOfFile();
        if (!phrases)
            return 1;
        if (phrases->isEmpty()) {
            printError(m_line.phrasesFile + u" holds no phrase"_s);
            return 1;
        }
        watch.phrases = *phrases;
    }
    return exitStatusOf(WatchTasks::addWatch(place(), watch));
}

int WatchCommand::list()
{
    const std::optional<QList<Watch>> watches = valueOrTold(WatchTasks::watches(place()));
    if (!watches)
        return 1;
    printList(*watches, m_line.json, jsonOf, fieldsOf);
    return 0;
}

int WatchCommand::remove()
{
    const std::optional<Watch> watch = valueOrTold(WatchTasks::watch(place(), m_line.names.constFirst()));
    if (!watch)
        return 1;
    // The lookup turns the name into the id that removal goes by, and stops with 1 when the name
    // is not found.
    return exitStatusOf(WatchTasks::removeWatches(place(), {watch->id}));
}

int WatchCommand::rules()
{
    const std::optional<Watch> watch = valueOrTold(WatchTasks::watch(place(), m_line.names.constFirst()));
    if (!watch)
        return 1;
    // A bare name asks to see the rules, so they are printed one a line and nothing is changed.
    if (m_line.rules.isEmpty() && !m_line.clearRules) {
        for (const QString &rule : watch->alertRules)
            printOut(rule + u'\n');
        return 0;
    }
    // The rules a watch takes depend on its kind, which only the history knows.
    const Result<QList<AlertRule>> read = AlertRules::readAll(m_line.rules, watch->kind);
    // A rule that does not read is a fault of the command line, hence the usage report and status
    // 2 instead of 1. The watch has not been touched yet, so its old rules stay whole.
    if (!read) {
        std::fputs(UsageError(problemText(read.error()), u"watch"_s).report().toLocal8Bit().constData(),
                   stderr);
        return 2;
    }
    // The new rules replace the old ones rather than adding to them. The grammar lets no rule
    // through beside --clear, so in that case the list stays empty.
    Watch changed = *watch;
    changed.alertRules.clear();
    for (const AlertRule &rule : *read)
        changed.alertRules.append(rule.text);
    return exitStatusOf(WatchTasks::changeWatch(place(), changed));
}

int WatchCommand::alerts()
{
    // No name gives an empty string, which asks for the alerts of every watch. A given name is
    // looked up first, so that an unknown one ends with 1 instead of looking like a watch without
    // alerts.
    const QString watch = m_line.names.value(0);
    if (!watch.isEmpty() && !valueOrTold(WatchTasks::watch(place(), watch)))
        return 1;
    const std::optional<QList<Alert>> alerts = valueOrTold(WatchTasks::alerts(place(), watch));
    if (!alerts)
        return 1;
    if (m_line.json) {
        printOut(QString::fromUtf8(AlertJson::array(*alerts)) + u'\n');
        return 0;
    }
    for (const Alert &alert : *alerts)
        printOut(alertFields(alert).join(u'\t') + u'\n');
    return 0;
}

QString WatchCommand::defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/Vantorel/vantorel.ini"_s;
}

void WatchCommand::writeReports(const WatchResult &result) const
{
    // Each run gets a helper process of its own. A report that fails is told and the loop goes on;
    // the exit status of the command does not change.
    for (const qint64 run : result.doneRuns) {
        const Result<WrittenReport> written =
            writeWatchReport({m_line.database, run, m_line.reportDir, ReportForm::Html});
        if (written && !written->told.isEmpty())
            printError(result.name + u": "_s + written->told);
        if (written)
            printError(result.name + u": report written to "_s + written->fileName);
        else
            printError(result.name + u": no report: "_s + problemText(written.error()));
    }
}

AttachmentMaker WatchCommand::reportAttachment() const
{
    // The maker is called later, during the delivery of alerts, so it holds its own copy of the
    // database name instead of a pointer to this command.
    return [database = m_line.database](qint64 run) -> tl::expected<AlertAttachment, QString> {
        return WatchReports::pdfAttachment([&](const QString &folder) {
                   // While the watches run, on the line of their progress: what it tells is left out.
                   return writeWatchReport({database, run, folder, ReportForm::Pdf})
                       .transform([](const WrittenReport &written) { return written.fileName; });
               })
            .map_error([](const Problem &problem) { return problemText(problem); });
    };
}

int WatchCommand::runWatches()
{
    ConsoleProgress progress(stderr);
    CliUserInteraction interaction(progress);
    RunContext whole;
    ChannelDelivery delivery(
        AlertSettings::readFile(m_line.settingsFile.isEmpty() ? defaultSettingsFile() : m_line.settingsFile),
        DeliveryEnvironment::ofUser(ProxySetting{}), reportAttachment());
    // Declared outside the block so that the result outlives it, while the interrupt guard ends
    // with the runs and does not reach over the reports written below. The first value is a
    // placeholder that the call replaces.
    Result<WatchesOutcome> ran = failure(Problem{});
    {
        InterruptGuard interrupt(whole);
        ran = WatchTasks::runWatches({place(), problemText, ProxySetting{}, &delivery},
                                     {.names = m_line.names, .ids = {}, .onlyDue = m_line.due}, whole,
                                     progress);
    }
    const std::optional<WatchesOutcome> outcome = valueOrTold(std::move(ran));
    if (!outcome)
        return 1;
    progress.breakLine();
    for (const WatchResult &result : outcome->watches) {
        printError(resultLine(result));
        for (const QString &undelivered : result.undelivered)
            interaction.showWarning(result.name + u": the alerts did not go out. "_s + undelivered);
        for (const QString &note : result.notes)
            interaction.showWarning(result.name + u": "_s + note);
        if (!m_line.reportDir.isEmpty())
            writeReports(result);
    }
    if (outcome->notRecorded)
        interaction.showWarning(problemText(*outcome->notRecorded));
    // The order decides which status wins when several things went wrong: a connection failure
    // gives 1, then an unrecorded run gives 4, then undelivered alerts give 5. A run that was
    // neither recorded nor delivered thus ends with 4.
    if (outcome->connectionFailed)
        return 1;
    if (outcome->notRecorded)
        return RecordingFailed;
    return outcome->deliveryFailed ? DeliveryFailed : 0;
}
