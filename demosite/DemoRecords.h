#pragma once

#include <QDate>
#include <QString>

// The records of the demonstration world. Names (user, board) are plain text and
// the pages write "'" in them as "&#39;". Free texts (description, location,
// biography) are kept exactly as the pages write them: they may carry "&#39;",
// "&#34;", "&lt;3", "|" and line breaks, and never "<". Image paths start with
// "/img/"; the pages put the site's base URL in front of them.

struct DemoPin
{
    qint64 id = 0;
    QString category;    // item of DemoWorld::categoryItems(), trailing spaces included; empty: none shown
    QString user;        // empty: the page names no pinner
    qint64 pinnerId = 0; // the DemoPinner who pinned it (also when `user` is left off the page)
    QString description;
    qint64 repins = 0;
    qint64 likes = 0;
    qint64 comments = 0;
    QString sourceLink; // the pinned web page, or "../#" when the pin has none
    QString pinLink;    // the pin's Pinterest address
    QString imagePath;
    QString detailPath; // "/pin/<id>/", the list entries' link
    QDate date;
};

struct DemoBoard
{
    qint64 id = 0;
    QString category; // as for DemoPin; empty: none shown
    QString user;     // empty: none shown
    qint64 pinnerId = 0;
    QString name;
    QString description;
    qint64 followers = 0;
    qint64 pins = 0;
    QString link; // the board's Pinterest address
    QString imagePath;
    QString detailPath; // "/board/<id>/"
};

struct DemoPinner
{
    qint64 id = 0;
    QString user;      // empty for a few closed accounts
    QString location;  // may be empty
    QString biography; // may be empty
    qint64 followers = 0;
    qint64 following = 0;
    qint64 boards = 0;
    qint64 likes = 0;
    qint64 pins = 0;
    QString link; // the user's Pinterest address
    QString imagePath;
    QString detailPath; // "/pinner/<id>/"
};
