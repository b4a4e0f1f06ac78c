#pragma once

#include "CliArguments.h"
#include "RunRecord.h"

#include <optional>

class HistoryStore;

// "vantorel-cli history [--db FILE] list|show|delete|compare": the runs kept in a history database.
// Its chart action is ChartCommand's, in a program of its own.
class HistoryCommand
{
public:
    explicit HistoryCommand(HistoryCommandLine line);

    // 0 when done; 1 when the database or an output file failed, a run is unknown, or two runs
    // cannot be compared; 2 for an output the run's kind cannot be written to.
    int run();

protected:
    // The runs the command names; 1 after naming one that is missing.
    std::optional<QList<RunSummary>> namedRuns(HistoryStore &store);
    // Every row of the run; none after telling why not.
    std::optional<QList<QStringList>> allRows(HistoryStore &store, const RunSummary &run);
    static int usageError(const QString &message);

    HistoryCommandLine m_line;

private:
    int list(HistoryStore &store);
    int show(HistoryStore &store);
    int remove(HistoryStore &store);
    int compare(HistoryStore &store);
};
