#pragma once

class RunContext;

// Catches Ctrl-C for the lifetime of one run: it works like the Abort button, the current entry
// finishes and the rows so far are kept. A second Ctrl-C ends the program at once.
class InterruptGuard
{
public:
    explicit InterruptGuard(RunContext &run);
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard &) = delete;
    InterruptGuard &operator=(const InterruptGuard &) = delete;
};
