#pragma once

#include <QByteArray>
#include <QString>

enum class StatsSection
{
    None,
    Pins,
    Boards,
    Pinners,
    Search
};

// The statistics site's head, navigation and footer around a page's content.
// None of it carries a marker word that the harvesters look for.
class StatsPageFrame
{
public:
    static QByteArray wrap(const QString &title, const QString &content, StatsSection active,
                           const QString &searchPhrase = QString());
    // The site's style sheet, served at /static/site.css.
    static QByteArray styleSheet();
};
