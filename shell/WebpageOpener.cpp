#include "WebpageOpener.h"

#include "UserInteraction.h"
#include "WebAddress.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString localPathOf(const QString &text, const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.scheme().isEmpty() ? text : QString();
}

} // namespace

WebpageOpener::WebpageOpener(UserInteraction &interaction) : m_interaction(interaction) {}

void WebpageOpener::ShowWebpage(const QString &URL)
{
    const QString text = URL.trimmed();
    const QUrl url(text, QUrl::TolerantMode);
    if (isWebAddress(url)) {
        m_interaction.openUrl(url);
        return;
    }
    const QString path = localPathOf(text, url);
    if (!path.isEmpty() && isOwnFile(path)) {
        m_interaction.openUrl(QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
        return;
    }
    reportRefusal(URL);
}

void WebpageOpener::registerOwnFile(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        m_ownFiles.insert(canonical);
}

void WebpageOpener::setRefusalNotice(std::function<void(const QString &)> notice)
{
    m_refusalNotice = std::move(notice);
}

bool WebpageOpener::isOwnFile(const QString &path) const
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && m_ownFiles.contains(canonical);
}

void WebpageOpener::reportRefusal(const QString &URL) const
{
    constexpr qsizetype shownLength = 60;
    const QString shown = URL.size() > shownLength ? URL.left(shownLength) + u"..."_s : URL;
    if (m_refusalNotice)
        m_refusalNotice(shown);
}
