#include "WebEngineBrowserView.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A clicked link goes to the window, which opens it in the user's browser; the page stays.
class WelcomePage : public QWebEnginePage
{
public:
    WelcomePage(WebEngineBrowserView &view) : QWebEnginePage(&view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (type != NavigationTypeLinkClicked)
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        emit m_view.linkClicked(url.toString());
        return false;
    }

    // A link that asks for a new window comes here as a click too.
    QWebEnginePage *createWindow(WebWindowType) override { return &m_linkCatcher; }

private:
    class LinkCatcher : public QWebEnginePage
    {
    public:
        explicit LinkCatcher(WebEngineBrowserView &view) : m_view(view) {}

    protected:
        bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
        {
            emit m_view.linkClicked(url.toString());
            return false;
        }

    private:
        WebEngineBrowserView &m_view;
    };

    WebEngineBrowserView &m_view;
    LinkCatcher m_linkCatcher{m_view};
};

} // namespace

WebEngineBrowserView::WebEngineBrowserView(QWidget *parent)
    : BrowserView(parent), m_view(new QWebEngineView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setPage(new WelcomePage(*this));
}

QWidget *WebEngineBrowserView::pageWidget() const
{
    return m_view;
}

void WebEngineBrowserView::setHtml(const QString &html)
{
    m_view->setHtml(html);
}

void WebEngineBrowserView::navigate(const QUrl &url)
{
    m_view->load(url);
}
