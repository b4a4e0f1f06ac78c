#include "RunFetcher.h"

#include "PageFetcher.h"
#include "RunContext.h"

QString RunFetcher::page(const QString &url)
{
    FetchResult result = MyGetContents(url, m_run);
    if (result.failure)
        m_run.endWith(result.failure->end, result.failure->message);
    return std::move(result.text);
}
