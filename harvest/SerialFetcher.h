#pragma once

#include "RunFetcher.h"

class FetchSession;
class RunContext;

// One page after another on the run's own thread: the serial run, request for request.
class SerialFetcher : public RunFetcher
{
public:
    SerialFetcher(RunContext &run, FetchSession &session) : m_run(run), m_session(session) {}

    QString page(const QString &url) override;

private:
    RunContext &m_run;
    FetchSession &m_session;
};
