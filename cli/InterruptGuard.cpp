/*
 * Turns a SIGINT that arrives during a guard's lifetime into a cancel request on one RunContext,
 * which the handler finds through an atomic global pointer. There is one such pointer, so guards
 * must not overlap.
 */
#include "InterruptGuard.h"

#include "RunContext.h"

#include <atomic>
#include <csignal>

namespace {

// The run that Ctrl-C stops; a signal handler can reach nothing else.
std::atomic<RunContext *> interruptibleRun{nullptr};
static_assert(std::atomic<bool>::is_always_lock_free,
              "cancelling from a signal handler needs a lock-free flag");

void cancelOnInterrupt(int)
{
    if (RunContext *run = interruptibleRun.load())
        run->requestCancel();
}

} // namespace

InterruptGuard::InterruptGuard(RunContext &run)
{
    // Set before the handler is installed, so the handler finds the run from its first call.
    interruptibleRun.store(&run);
    struct sigaction action = {};
    action.sa_handler = cancelOnInterrupt;
    // The first delivery restores the default action, which is why a second SIGINT ends the
    // process.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

InterruptGuard::~InterruptGuard()
{
    std::signal(SIGINT, SIG_DFL);
    interruptibleRun.store(nullptr);
}
