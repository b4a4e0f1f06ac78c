#include "HarvestCommand.h"

#include "CliUserInteraction.h"
#include "ConsoleProgress.h"
#include "Globals.h"
#include "HarvestRun.h"
#include "ProjectFileWriter.h"
#include "ResultTable.h"

#include <csignal>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

volatile std::sig_atomic_t interrupted = 0;

// Ctrl-C works like the Abort button: the current entry finishes, the rows so far
// are written. A second Ctrl-C ends the program at once.
void abortOnInterrupt(int)
{
    vantorel::abort.store(1);
    interrupted = 1;
}

void catchInterrupt()
{
    struct sigaction action = {};
    action.sa_handler = abortOnInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

TableKind tableKind(HarvestKind kind)
{
    switch (kind) {
    case HarvestKind::PopularPins:
        return TableKind::PopularPins;
    case HarvestKind::PopularBoards:
        return TableKind::PopularBoards;
    case HarvestKind::TopPinners:
        return TableKind::TopPinners;
    case HarvestKind::KeywordSearch:
        return TableKind::KeywordSearch;
    }
    return TableKind::PopularPins;
}

void printLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

HarvestCommand::HarvestCommand(HarvestCommandLine line) : m_line(std::move(line)) {}

int HarvestCommand::run()
{
    ResultTable table(tableKind(m_line.query.kind));
    ConsoleProgress progress(stderr, [&table](const QStringList &cells) { table.appendRow(cells); });
    CliUserInteraction interaction(progress);

    interrupted = 0;
    HarvestRun harvest(m_line.query, m_line.site);
    catchInterrupt();
    HarvestEnd end = HarvestEnd::PagesDone;
    bool failed = false;
    try {
        end = harvest.run(progress);
    } catch (const std::exception &error) {
        interaction.showError(QString::fromLocal8Bit(error.what()));
        failed = true;
    }
    std::signal(SIGINT, SIG_DFL);
    if (end == HarvestEnd::NotStarted)
        return 2;

    const QString saveError = ProjectFileWriter::save(table, m_line.outputFile);
    if (!saveError.isEmpty()) {
        interaction.showError(m_line.outputFile + u": "_s + saveError);
        return 1;
    }
    printLine(QString::number(table.recordCount()) + u" rows written to "_s + m_line.outputFile);
    // Besides Ctrl-C and an exhausted search, only a failed fetch raises abort.
    const bool connectionFailed = vantorel::abort.load() == 1 && !interrupted && end != HarvestEnd::NoResults;
    return failed || connectionFailed ? 1 : 0;
}
