#include "HarvestCommand.h"

#include "CliArguments.h"
#include "CliUserInteraction.h"
#include "ConsoleProgress.h"
#include "ConvertCommand.h"
#include "HarvestRun.h"
#include "HarvestTasks.h"
#include "InterruptGuard.h"
#include "ProblemText.h"
#include "ResultTable.h"

#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void printLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

RunOutcome harvest(const HarvestCommandLine &line, ConsoleProgress &progress, RunContext &context)
{
    HarvestRun run(line.query, line.site, context, line.options);
    InterruptGuard interrupt(context);
    return run.run(progress);
}

} // namespace

HarvestCommand::HarvestCommand(HarvestCommandLine line) : m_line(std::move(line)) {}

namespace {

// Whether the output can be written, found out before the site is asked for anything: a file
// made and dropped where the output will go.
std::optional<Problem> outputProblem(const QString &file)
{
    QSaveFile probe(file);
    if (!probe.open(QIODevice::WriteOnly))
        return Problem::cannotWrite(file, probe.errorString());
    probe.cancelWriting();
    return std::nullopt;
}

// Waits for the recording, which a server that answers nothing holds up to the recorder's
// time-out; Ctrl-C gives it up at once.
std::optional<Problem> finishRecording(HistoryRecorder &recorder)
{
    RunContext waiting;
    InterruptGuard interrupt(waiting);
    recorder.waitUntilDone(&waiting);
    return recorder.problem();
}

} // namespace

int HarvestCommand::run()
{
    ResultTable table(m_line.query.kind);
    ConsoleProgress progress(stderr);
    CliUserInteraction interaction(progress);
    if (const std::optional<Problem> problem = outputProblem(m_line.outputFile)) {
        interaction.showError(problemText(*problem));
        return 1;
    }
    const std::unique_ptr<HistoryRecorder> recorder =
        HarvestTasks::recorderFor(m_line.history, m_line.query, m_line.site, m_line.options, problemText);
    progress.setRowSink([&table, &interaction, &recorder](const HarvestRow &row) {
        if (recorder)
            recorder->rowHarvested(row);
        if (const std::optional<Problem> problem = table.appendRow(row.cells))
            interaction.showError(problemText(*problem));
    });
    RunContext context;

    const RunOutcome outcome = harvest(m_line, progress, context);
    // The rows are written whatever the recorder is doing: it finishes beside the writing.
    if (recorder)
        recorder->tellEnd(outcome);
    // A query that cannot start is a command line that cannot be run.
    if (outcome.end == RunEnd::NotStarted) {
        const QString message = outcome.problem ? problemText(*outcome.problem) : QString();
        std::fputs(UsageError(message, u"harvest"_s).report().toLocal8Bit().constData(), stderr);
        return 2;
    }
    // As in the window: a warning before the closing texts, a failure after them.
    const HarvestTasks::HarvestEnd end = HarvestTasks::endOf(outcome, nullptr);
    if (end.warning)
        interaction.showWarning(problemText(*end.warning));
    HarvestRun::showEnded(progress, Wording::English);
    if (end.failure)
        interaction.showError(problemText(*end.failure));

    // A site that could not be reached gave nothing worth a file.
    const bool nothingReached = outcome.end == RunEnd::ConnectionFailed && table.recordCount() == 0;
    const int written = nothingReached ? 0 : ConvertCommand::writeTable(table, m_line.outputFile);
    if (!nothingReached && written == 0)
        printLine(QString::number(table.recordCount()) + u" rows written to "_s + m_line.outputFile);
    const std::optional<Problem> notRecorded = recorder ? finishRecording(*recorder) : std::nullopt;
    if (written != 0)
        return 1;
    if (notRecorded)
        interaction.showWarning(problemText(*notRecorded));
    if (outcome.end == RunEnd::ConnectionFailed || outcome.end == RunEnd::Failed)
        return 1;
    return notRecorded ? RecordingFailed : 0;
}
