#include "SerialFetcher.h"

#include "PageFetcher.h"
#include "RunContext.h"

QString SerialFetcher::page(const QString &url)
{
    FetchControl control;
    control.session = &m_session;
    control.waiting = [this](int seconds) { reportWaiting(seconds); };
    FetchResult result = MyGetContents(url, m_run, control);
    if (result.failure)
        m_run.endWith(result.failure->end, result.failure->message);
    return std::move(result.text);
}
