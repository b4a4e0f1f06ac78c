#include "DemoSite.h"

class DemoSite::Server
{
public:
    explicit Server(DemoSiteOptions options) : m_options(std::move(options)) {}
    DemoSiteOptions m_options;
};

DemoSite::DemoSite(DemoSiteOptions options) : m_server(std::make_unique<Server>(std::move(options))) {}
DemoSite::~DemoSite() = default;
bool DemoSite::start(quint16)
{
    return false;
}
void DemoSite::stop() {}
bool DemoSite::isRunning() const
{
    return false;
}
quint16 DemoSite::port() const
{
    return 0;
}
QString DemoSite::baseUrl() const
{
    return {};
}
const DemoWorld &DemoSite::world() const
{
    return DemoWorld::instance();
}
void DemoSite::setLatency(int) {}
void DemoSite::setErrorStatus(const QString &, int) {}
void DemoSite::setRedirectChain(const QString &, int) {}
void DemoSite::setDroppedConnection(const QString &) {}
void DemoSite::setStall(const QString &, int) {}
void DemoSite::setOversizedBody(const QString &, qint64) {}
void DemoSite::setZeroBytes(const QString &) {}
void DemoSite::setEmptyBody(const QString &) {}
void DemoSite::clearFaults() {}
void DemoSite::setVersionText(const QString &) {}
void DemoSite::setVersionMessage(const QString &) {}
QString DemoSite::versionText() const
{
    return {};
}
QString DemoSite::versionMessage() const
{
    return {};
}
QStringList DemoSite::requestLog() const
{
    return {};
}
QList<DemoRequest> DemoSite::requests() const
{
    return {};
}
void DemoSite::clearRequestLog() {}
