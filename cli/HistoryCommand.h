#pragma once

#include "CliArguments.h"
#include "RunRecord.h"

#include <optional>

class HistoryStore;

// "vantorel-cli history [--db FILE] list|show|delete|compare": the runs kept in a history database.
class HistoryCommand
{
public:
    explicit HistoryCommand(HistoryCommandLine line);

    // 0 when done; 1 when the database or an output file failed, a run is unknown, or two runs
    // cannot be compared; 2 for an output the run's kind cannot be written to.
    int run();

private:
    int list(HistoryStore &store);
    int show(HistoryStore &store);
    int remove(HistoryStore &store);
    int compare(HistoryStore &store);
    // The runs the command names; 1 after naming one that is missing.
    std::optional<QList<RunSummary>> namedRuns(HistoryStore &store);

    HistoryCommandLine m_line;
};
