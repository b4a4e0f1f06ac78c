/*
 * Fetches a page through its own network manager and shows the answer, or the reason for a
 * failure, in a rich text widget. Clicks on links are only passed on as a signal.
 */
#include "TextBrowserView.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TextBrowserView::TextBrowserView(QWidget *parent)
    : BrowserView(parent), m_browser(new QTextBrowser(this)), m_network(new QNetworkAccessManager(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // Otherwise the widget would follow a clicked link itself, besides the signal below.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { emit linkClicked(url.toString()); });
    connect(m_network, &QNetworkAccessManager::finished, this, &TextBrowserView::showReply);
}

QWidget *TextBrowserView::pageWidget() const
{
    return m_browser;
}

void TextBrowserView::setHtml(const QString &html)
{
    m_browser->setHtml(html);
}

void TextBrowserView::navigate(const QUrl &url)
{
    m_network->get(QNetworkRequest(url));
}

void TextBrowserView::showReply(QNetworkReply *reply)
{
    // The reply is the receiver's to delete. Deferred deletion covers both ways out and leaves it
    // readable below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        //: %1 is Qt's reason, which may be English.
        m_browser->setHtml(u"<p>"_s +
                           tr("The page could not be loaded: %1").arg(reply->errorString().toHtmlEscaped()) +
                           u"</p>"_s);
        return;
    }
    // Decoded as UTF-8, whatever character set the answer declares.
    m_browser->setHtml(QString::fromUtf8(reply->readAll()));
}
