/*
 * Fetches a page only when asked, blocking the run meanwhile.
 */
#include "SerialFetcher.h"

QString SerialFetcher::page(const QString &url)
{
    return fetchInRun(url, m_run, m_session);
}
