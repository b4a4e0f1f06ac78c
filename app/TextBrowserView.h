#pragma once

#include "BrowserView.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;

// Fallback browser for builds without a web engine: fetches pages itself and
// shows them as rich text; links open in the desktop's browser.
class TextBrowserView : public BrowserView
{
    Q_OBJECT

public:
    explicit TextBrowserView(QWidget *parent = nullptr);

    void setHtml(const QString &html) override;
    void navigate(const QUrl &url) override;

protected:
    QWidget *pageWidget() const override;

private:
    void showReply(QNetworkReply *reply);

    QTextBrowser *m_browser;
    QNetworkAccessManager *m_network;
};
