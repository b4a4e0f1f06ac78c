#pragma once

#include "RunContext.h"

#include <QtGlobal>

#include <functional>

// A long write's link to the run it belongs to: it tells how far it got and stops once the run is
// asked to. The default one never stops and tells nothing, for a write that has no window.
class WriteWatch
{
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    WriteWatch() = default;
    WriteWatch(const RunContext &run, Progress progress) : m_run(&run), m_progress(std::move(progress)) {}

    // Before item `done` of total: false once the run was asked to stop. Tells the progress every
    // few thousand items, so that the window is not flooded with it.
    bool goOn(qint64 done, qint64 total) const
    {
        if (!m_run)
            return true;
        if (m_progress && done % ProgressEvery == 0)
            m_progress(done, total);
        return !m_run->cancelRequested();
    }
    bool stopRequested() const { return m_run && m_run->cancelRequested(); }

private:
    static constexpr qint64 ProgressEvery = 4096;

    const RunContext *m_run = nullptr;
    Progress m_progress;
};
