#pragma once

#include <QUrl>
#include <QWidget>

// The welcome tab's browser: an embedded web engine where the build has one,
// a plain text browser otherwise.
class BrowserView : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        Embedded,
        Text
    };

    using QWidget::QWidget;

    // The browser the build supports best.
    static Kind preferredKind();
    static BrowserView *create(Kind kind, QWidget *parent);

    // Shows HTML text without an address.
    virtual void setHtml(const QString &html) = 0;
    // Loads an address; the browser shows its own message when that fails.
    virtual void navigate(const QUrl &url) = 0;
    // What a screen reader calls the page: the view inside, which takes the focus, takes the name.
    void setPageName(const QString &name);

protected:
    virtual QWidget *pageWidget() const = 0;

signals:
    // A link the page does not open itself was clicked; the window opens it.
    void linkClicked(const QString &url);
};
