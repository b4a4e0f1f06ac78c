#pragma once

#include "TableLoad.h"

class ResultTable;

// A recorded run's rows as a table load: read from the history on the worker's thread, in arrival
// order, each with the cells the harvest's table held.
TableLoad historyRunLoad(ResultTable &table, const QString &file, qint64 run);
