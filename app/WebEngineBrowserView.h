#pragma once

#include "BrowserView.h"

class QWebEngineView;

// The embedded web engine (Chromium).
class WebEngineBrowserView : public BrowserView
{
    Q_OBJECT

public:
    explicit WebEngineBrowserView(QWidget *parent = nullptr);

    void setHtml(const QString &html) override;
    void navigate(const QUrl &url) override;

protected:
    QWidget *pageWidget() const override;

private:
    QWebEngineView *m_view;
};
