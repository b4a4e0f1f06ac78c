#pragma once

#include "HarvestQuery.h"
#include "RunOptions.h"
#include "Worker.h"

#include <QString>

class HarvestListener;
class RunRecorder;

// A harvest as work for a Worker: the run goes on the worker's thread, and what it shows,
// its rows included, reaches listener on the thread that started the worker, in order. A
// recorder given hears of every row and of the end on the worker's thread.
Worker::Work harvestWork(const HarvestQuery &query, const QString &baseUrl, RunOptions options,
                         HarvestListener &listener, RunRecorder *recorder = nullptr);
