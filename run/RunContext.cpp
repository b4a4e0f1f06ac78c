/*
 * Ends a run through two pieces of state: an atomic flag that loops poll without locking, and an
 * outcome guarded by the mutex.
 */
#include "RunContext.h"

#include <QMutexLocker>

void RunContext::requestCancel()
{
    m_cancel.store(true);
}

bool RunContext::cancelRequested() const
{
    return m_cancel.load() || (m_whole && m_whole->cancelRequested());
}

void RunContext::endWith(RunEnd end, std::optional<Problem> problem)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_ended) {
            m_ended = true;
            m_outcome = {end, std::move(problem)};
        }
    }
    // Set after the record, so whoever sees this request finds the outcome already stored.
    requestCancel();
}

RunOutcome RunContext::outcome() const
{
    QMutexLocker lock(&m_mutex);
    if (m_ended)
        return m_outcome;
    return {cancelRequested() ? RunEnd::Cancelled : RunEnd::Completed, {}};
}
