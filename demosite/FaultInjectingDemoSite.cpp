/*
 * Runs the demonstration site with faults that are set per target prefix. FaultInjectingDemoSite
 * and its base class share one SiteFaults object: the setters write the faults into it, and each
 * request reads them from it in answer(). A request meets the checks in a fixed order: throttle,
 * dropped connection, redirect chain, and last serve(), which sends the page with its body or
 * status changed. The first of the three that applies ends the request, so a later fault for the
 * same target doesn't show.
 */
#include "FaultInjectingDemoSite.h"

#include "ConnectionDropper.h"
#include "FaultTable.h"
#include "RequestInterceptor.h"
#include "SiteRouter.h"

#include <httplib.h>

#include <QMap>

#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Size of the filler kept in memory and the most that one write of an oversized body sends.
constexpr size_t FillerChunk = 64 * 1024;

// A status of 0 means no throttle, see takeThrottle().
struct Throttle
{
    int status = 0;
    QString retryAfter;
    int remaining = 0; // 0: every request
};

// The target of the next redirect hop: the original target with "__hop=N" at its end.
QByteArray nextHop(const QByteArray &target, int hop)
{
    QByteArray original = target;
    const qsizetype mark = original.indexOf("__hop=");
    // Cuts the old mark together with the "?" or "&" before it, so that marks don't pile up.
    // "/a?x=1&__hop=1" becomes "/a?x=1" and then gets "&__hop=2"; "/a?__hop=1" becomes "/a" and
    // gets "?__hop=2".
    if (mark > 0)
        original.truncate(mark - 1);
    return original + (original.contains('?') ? '&' : '?') + "__hop=" + QByteArray::number(hop);
}

// 0 for a target without the mark, that is, for the first request of a chain. The number is read
// up to the end of the target, which is why nextHop() puts the mark last.
int currentHop(const QByteArray &target)
{
    const qsizetype mark = target.indexOf("__hop=");
    return mark < 0 ? 0 : target.mid(mark + 6).toInt();
}

// Exactly one chunk of text. The line has 50 bytes, so 65536 / 50 + 1 = 1311 copies make 65550
// bytes, cut back to 65536; the last line is therefore incomplete.
QByteArray fillerMarkup()
{
    QByteArray line = "<p>PinRank filler line for an oversized page.</p>\n";
    return line.repeated(int(FillerChunk / size_t(line.size())) + 1).left(qsizetype(FillerChunk));
}

// Sends half of the body, waits, then sends the rest. The full length is announced at the start,
// so the client knows that more is to come.
void sendStalled(const SiteResponse &page, int ms, InterceptedSite &site, httplib::Response &response)
{
    response.status = page.status;
    // Shared with the provider below, which runs after this function has returned and page may be
    // gone.
    const auto text = std::make_shared<std::string>(toStdString(page.body));
    const size_t half = text->size() / 2;
    response.set_content_provider(
        text->size(), toStdString(page.contentType),
        [&site, text, half, ms](size_t offset, size_t length, httplib::DataSink &sink) {
            // The server calls again from the new offset until the whole length is written. For
            // 1001 bytes, the first call writes 500 and waits; the second gets offset 500 and
            // writes the other 501.
            if (offset == 0 && half > 0) {
                sink.write(text->data(), half);
                site.pause(ms);
                return true;
            }
            // A body of one byte has no first half, so the wait comes before it.
            if (offset == 0)
                site.pause(ms);
            sink.write(text->data() + offset, length);
            return true;
        });
}

// Writes the same chunk over and over, so memory use doesn't grow with the size asked for. 100000
// bytes go out as 65536 and then 34464.
void sendOversized(qint64 bytes, httplib::Response &response)
{
    response.status = 200;
    const auto filler = std::make_shared<QByteArray>(fillerMarkup());
    response.set_content_provider(size_t(bytes), "text/html; charset=utf-8",
                                  [filler](size_t, size_t length, httplib::DataSink &sink) {
                                      sink.write(filler->constData(), std::min(length, FillerChunk));
                                      return true;
                                  });
}

// The site's page, or an error page, changed by the faults.
void serve(const QByteArray &target, const FaultSet &faults, InterceptedSite &site,
           const httplib::Request &request, httplib::Response &response)
{
    // Replaces the page altogether: an error status, an empty body, zero bytes or a stall set for
    // the same target have no effect, and the status is 200.
    if (faults.oversizedBytes > 0) {
        sendOversized(faults.oversizedBytes, response);
        return;
    }
    SiteResponse page =
        faults.errorStatus > 0 ? SiteRouter::errorPage(faults.errorStatus) : site.normalPage(target);
    if (faults.emptyBody)
        page.body.clear();
    // The length 2 is needed because a plain C string would end at the zero byte. "a\nb" gets a
    // zero byte before the "b"; a body without line breaks, or one just emptied, stays as it is.
    if (faults.zeroBytes)
        page.body.replace("\n", QByteArray("\n\0", 2));
    if (faults.stallMs > 0)
        sendStalled(page, faults.stallMs, site, response);
    else
        sendPage(page, request, response);
}

} // namespace

// Answers each request with the throttle or the faults set for its target.
class SiteFaults final : public RequestInterceptor
{
public:
    void answer(const QByteArray &target, const httplib::Request &request, httplib::Response &response,
                InterceptedSite &site) override;

    void change(const QString &targetPrefix, const std::function<void(FaultSet &)> &edit);
    void setThrottle(const QString &targetPrefix, const Throttle &throttle);
    void clear();

private:
    // The status and Retry-After of a throttle that answers this request, if any.
    std::optional<Throttle> takeThrottle(const QString &target);

    FaultTable m_faults;
    std::mutex m_mutex;                  // guards m_throttles
    QMap<QString, Throttle> m_throttles; // by target prefix
};

// The throttle comes first, so a throttled request uses up one of its count whatever other faults
// are set.
void SiteFaults::answer(const QByteArray &target, const httplib::Request &request,
                        httplib::Response &response, InterceptedSite &site)
{
    if (const auto throttle = takeThrottle(QString::fromUtf8(target))) {
        if (!throttle->retryAfter.isEmpty())
            response.set_header("Retry-After", throttle->retryAfter.toStdString());
        sendPage(SiteRouter::errorPage(throttle->status), request, response);
        return;
    }
    // A copy, so a setter called meanwhile doesn't change the faults of a request already being
    // answered.
    const FaultSet faults = m_faults.faultsFor(QString::fromUtf8(target));
    // No response is filled in; the pair of ports tells which connection to drop.
    if (faults.dropConnection) {
        ConnectionDropper::drop(request.local_port, request.remote_port);
        return;
    }
    const int hop = currentHop(target);
    // With redirectHops 3, hops 0, 1 and 2 redirect and the request marked 3 gets the page. The
    // start of the target stays the same, so the prefix goes on matching along the chain.
    if (hop < faults.redirectHops) {
        const QByteArray next = nextHop(target, hop + 1);
        response.set_redirect(toStdString(u"http://127.0.0.1:%1"_s.arg(site.port()).toLatin1() + next));
        return;
    }
    serve(target, faults, site, request, response);
}

void SiteFaults::change(const QString &targetPrefix, const std::function<void(FaultSet &)> &edit)
{
    m_faults.change(targetPrefix, edit);
}

void SiteFaults::setThrottle(const QString &targetPrefix, const Throttle &throttle)
{
    const std::lock_guard lock(m_mutex);
    m_throttles[targetPrefix] = throttle;
}

void SiteFaults::clear()
{
    m_faults.clear();
    const std::lock_guard lock(m_mutex);
    m_throttles.clear();
}

// Call it once per request, since it counts the throttle down.
std::optional<Throttle> SiteFaults::takeThrottle(const QString &target)
{
    const std::lock_guard lock(m_mutex);
    // The longest prefix that matches: map order puts it last.
    auto found = m_throttles.end();
    // All matching keys are prefixes of the same target and so of each other, and a shorter one
    // sorts first: "/pin" before "/pin/5". The last match is the longest.
    for (auto it = m_throttles.begin(); it != m_throttles.end(); ++it) {
        if (target.startsWith(it.key()))
            found = it;
    }
    // Status 0 on a longer prefix exempts its targets from the throttle of a shorter one.
    if (found == m_throttles.end() || found->status == 0)
        return std::nullopt;
    // Copied before the erase below, which makes found invalid.
    Throttle throttle = *found;
    // A count of 2 drops to 1, then to 0 and the entry goes, so the third request passes or meets
    // the throttle of a shorter prefix. An entry set with 0 is never counted down and stays.
    if (found->remaining > 0 && --found->remaining == 0)
        m_throttles.erase(found);
    return throttle;
}

// Delegates so that one SiteFaults object can be handed both to the base class and to m_faults.
FaultInjectingDemoSite::FaultInjectingDemoSite(DemoSiteOptions options)
    : FaultInjectingDemoSite(std::move(options), std::make_shared<SiteFaults>())
{
}

// The base class is initialised first, so it must get a copy of the pointer; moving it there would
// leave m_faults null.
FaultInjectingDemoSite::FaultInjectingDemoSite(DemoSiteOptions options, std::shared_ptr<SiteFaults> faults)
    : DemoSite(std::move(options), faults), m_faults(std::move(faults))
{
}

// Changes only this one fault of the prefix, as the setters below do for theirs; a status of 0
// turns it off.
void FaultInjectingDemoSite::setErrorStatus(const QString &targetPrefix, int status)
{
    m_faults->change(targetPrefix, [status](FaultSet &f) { f.errorStatus = status; });
}

void FaultInjectingDemoSite::setRedirectChain(const QString &targetPrefix, int hops)
{
    m_faults->change(targetPrefix, [hops](FaultSet &f) { f.redirectHops = hops; });
}

void FaultInjectingDemoSite::setDroppedConnection(const QString &targetPrefix)
{
    m_faults->change(targetPrefix, [](FaultSet &f) { f.dropConnection = true; });
}

void FaultInjectingDemoSite::setStall(const QString &targetPrefix, int ms)
{
    m_faults->change(targetPrefix, [ms](FaultSet &f) { f.stallMs = ms; });
}

void FaultInjectingDemoSite::setOversizedBody(const QString &targetPrefix, qint64 bytes)
{
    m_faults->change(targetPrefix, [bytes](FaultSet &f) { f.oversizedBytes = bytes; });
}

void FaultInjectingDemoSite::setZeroBytes(const QString &targetPrefix)
{
    m_faults->change(targetPrefix, [](FaultSet &f) { f.zeroBytes = true; });
}

void FaultInjectingDemoSite::setEmptyBody(const QString &targetPrefix)
{
    m_faults->change(targetPrefix, [](FaultSet &f) { f.emptyBody = true; });
}

// Replaces an earlier throttle of the same prefix together with what was left of its count. times
// is the number of requests to throttle, 0 for no limit.
void FaultInjectingDemoSite::setThrottle(const QString &targetPrefix, int status, const QString &retryAfter,
                                         int times)
{
    m_faults->setThrottle(targetPrefix, Throttle{status, retryAfter, times});
}

void FaultInjectingDemoSite::clearFaults()
{
    m_faults->clear();
}
