#include "WebEngineBrowserView.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebEngineBrowserView::WebEngineBrowserView(QWidget *parent)
    : BrowserView(parent), m_view(new QWebEngineView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void WebEngineBrowserView::setHtml(const QString &html)
{
    m_view->setHtml(html);
}

void WebEngineBrowserView::navigate(const QUrl &url)
{
    m_view->load(url);
}
