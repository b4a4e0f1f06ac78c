#pragma once

#include "HistoryCommand.h"

// "vantorel-cli history [--db FILE] chart ...": a chart of the history written as SVG or PNG. It
// draws with widgets, offscreen, so it runs in a program of its own (vantorel-cli-charts), which
// vantorel-cli hands the command to: a harvest never maps the widget and chart libraries.
class ChartCommand : public HistoryCommand
{
public:
    using HistoryCommand::HistoryCommand;

    // 0 when written; 1 when the database or the file failed, a run is unknown, or the run has no
    // categories to chart; 2 for a --by count the run's kind does not have.
    int run();
};
