#include "RunFetcher.h"

RunFetcher::~RunFetcher() = default;

QString RunFetcher::listPage(int number, const QString &url)
{
    Q_UNUSED(number);
    return page(url);
}

void RunFetcher::reportWaiting(int seconds) const
{
    if (m_waitReporter)
        m_waitReporter(seconds);
}
