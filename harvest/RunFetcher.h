#pragma once

#include <QString>

class RunContext;

// Fetches the pages of one run. A page that cannot be read at all ends the run
// through its context; the caller gets empty text and finishes its entry.
class RunFetcher
{
public:
    explicit RunFetcher(RunContext &run) : m_run(run) {}

    QString page(const QString &url);

private:
    RunContext &m_run;
};
