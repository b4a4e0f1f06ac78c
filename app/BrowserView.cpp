/*
 * Chooses the browser class at build time: with VANTOREL_HAS_WEBENGINE, create follows the kind it
 * is given; without it, the kind is ignored and a text browser is returned.
 */
#include "BrowserView.h"

#include "TextBrowserView.h"
#ifdef VANTOREL_HAS_WEBENGINE
#include "WebEngineBrowserView.h"
#endif

BrowserView::Kind BrowserView::preferredKind()
{
#ifdef VANTOREL_HAS_WEBENGINE
    return Kind::Embedded;
#else
    return Kind::Text;
#endif
}

void BrowserView::setPageName(const QString &name)
{
    pageWidget()->setAccessibleName(name);
}

BrowserView *BrowserView::create(Kind kind, QWidget *parent)
{
#ifdef VANTOREL_HAS_WEBENGINE
    if (kind == Kind::Embedded)
        return new WebEngineBrowserView(parent);
#else
    Q_UNUSED(kind)
#endif
    return new TextBrowserView(parent);
}
