#pragma once

#include "HistoryPlace.h"
#include "TableLoad.h"

class ResultTable;

// Opening a recorded run into a table: its rows read from the history on the worker's thread, in
// arrival order, each with the cells the harvest's table held, as a project file's load does.
TableLoad historyRunLoad(ResultTable &table, const HistoryPlace &place, qint64 run);
