/*
 * Packs a harvest into a closure for a worker, with one forwarding listener carrying the run's
 * output.
 */
#include "HarvestWork.h"

#include "ForwardingListener.h"
#include "HarvestRun.h"
#include "RunRecorder.h"

Worker::Work harvestWork(const HarvestQuery &query, const QString &baseUrl, RunOptions options,
                         HarvestListener &listener, RunRecorder *recorder)
{
    // Query, address and options are copied in, but listener and recorder are not, so both must
    // outlive the run.
    return [query, baseUrl, options, &listener, recorder](WorkerThread &thread) {
        ForwardingListener forwarding(thread, listener, recorder);
        const RunOutcome outcome = HarvestRun(query, baseUrl, thread.context(), options).run(forwarding);
        if (recorder)
            recorder->runEnded(outcome);
    };
}
