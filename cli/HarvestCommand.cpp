#include "HarvestCommand.h"

#include "CliUserInteraction.h"
#include "ConsoleProgress.h"
#include "HarvestRowSink.h"
#include "HarvestRun.h"
#include "ProjectFileWriter.h"
#include "ResultTable.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The run that Ctrl-C stops; a signal handler can reach nothing else.
std::atomic<RunContext *> interruptibleRun{nullptr};
static_assert(std::atomic<bool>::is_always_lock_free,
              "cancelling from a signal handler needs a lock-free flag");

// Ctrl-C works like the Abort button: the current entry finishes, the rows so far
// are written. A second Ctrl-C ends the program at once.
void cancelOnInterrupt(int)
{
    if (RunContext *run = interruptibleRun.load())
        run->requestCancel();
}

// Catches Ctrl-C for the lifetime of one run.
class InterruptGuard
{
public:
    explicit InterruptGuard(RunContext &run)
    {
        interruptibleRun.store(&run);
        struct sigaction action = {};
        action.sa_handler = cancelOnInterrupt;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
    }
    ~InterruptGuard()
    {
        std::signal(SIGINT, SIG_DFL);
        interruptibleRun.store(nullptr);
    }
    InterruptGuard(const InterruptGuard &) = delete;
    InterruptGuard &operator=(const InterruptGuard &) = delete;
};

void printLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

RunOutcome harvest(const HarvestCommandLine &line, ConsoleProgress &progress, RunContext &context)
{
    HarvestRun run(line.query, line.site, context, line.options);
    InterruptGuard interrupt(context);
    try {
        return run.run(progress);
    } catch (const std::exception &error) {
        context.endWith(RunEnd::Failed, QString::fromLocal8Bit(error.what()));
    }
    return context.outcome();
}

} // namespace

HarvestCommand::HarvestCommand(HarvestCommandLine line) : m_line(std::move(line)) {}

int HarvestCommand::run()
{
    ResultTable table(m_line.query.kind);
    HarvestRowSink sink(table);
    ConsoleProgress progress(stderr, [&sink](const HarvestRow &row) { sink.append(row); });
    CliUserInteraction interaction(progress);
    RunContext context;

    const RunOutcome outcome = harvest(m_line, progress, context);
    // A query that cannot start is a command line that cannot be run.
    if (outcome.end == RunEnd::NotStarted) {
        std::fputs(UsageError(outcome.message, u"harvest"_s).report().toLocal8Bit().constData(), stderr);
        return 2;
    }
    // As in the window: a warning before the closing texts, an escaped error after them.
    if (outcome.end != RunEnd::Failed && !outcome.message.isEmpty())
        interaction.showWarning(outcome.message);
    HarvestRun::showEnded(progress);
    if (outcome.end == RunEnd::Failed)
        interaction.showError(outcome.message);

    const QString saveError = ProjectFileWriter::save(table, m_line.outputFile);
    if (!saveError.isEmpty()) {
        interaction.showError(saveError);
        return 1;
    }
    printLine(QString::number(table.recordCount()) + u" rows written to "_s + m_line.outputFile);
    return outcome.end == RunEnd::ConnectionFailed || outcome.end == RunEnd::Failed ? 1 : 0;
}
