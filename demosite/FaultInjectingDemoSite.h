#pragma once

#include "DemoSite.h"

#include <QString>

#include <memory>

class SiteFaults;

// The demonstration site with faults on demand, for the tests; the programs serve the
// plain DemoSite. Faults are set per target prefix, matched against the request target
// as received (path and query, still percent-encoded, e.g. "/pin/" or
// "/popular_pins.aspx?p=2&"); every setter is thread-safe and takes effect with the next request.
class FaultInjectingDemoSite : public DemoSite
{
public:
    explicit FaultInjectingDemoSite(DemoSiteOptions options = {});

    // Answer with this status and a short error page; 0 removes the fault.
    void setErrorStatus(const QString &targetPrefix, int status);
    // Answer through `hops` redirects (302) before the page; each hop adds "__hop=N" to the query.
    void setRedirectChain(const QString &targetPrefix, int hops);
    // Close the connection without sending a single byte.
    void setDroppedConnection(const QString &targetPrefix);
    // Send the headers and the first half of the body, wait `ms`, then send the rest.
    void setStall(const QString &targetPrefix, int ms);
    // Answer with a body of `bytes` bytes of filler markup.
    void setOversizedBody(const QString &targetPrefix, qint64 bytes);
    // Put a zero byte after every line break of the body.
    void setZeroBytes(const QString &targetPrefix);
    // Answer 200 with an empty body.
    void setEmptyBody(const QString &targetPrefix);
    // Answer 429 or 503 ("come back later"), with this Retry-After header unless it is
    // empty, to the next `times` requests (0: to every request).
    void setThrottle(const QString &targetPrefix, int status, const QString &retryAfter = {}, int times = 0);
    void clearFaults();

private:
    FaultInjectingDemoSite(DemoSiteOptions options, std::shared_ptr<SiteFaults> faults);

    std::shared_ptr<SiteFaults> m_faults;
};
