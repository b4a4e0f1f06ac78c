#pragma once

#include "DemoWorld.h"
#include "SiteQuery.h"
#include "SiteResponse.h"

#include <QString>

// The statistics site's list and detail pages. The markup is shaped by the
// harvesters' reading steps:
// - a list's entries are adjacent divs with nothing between them, inside the
//   container's first inner div on the pin lists and directly inside the
//   container on the board and pinner lists; each entry opens with its
//   single-quoted detail link;
// - on a detail page everything read sits in the first div after "cont_l", and
//   the labelled counts come first, so a marker word searched from the start
//   of that div ("repins", "pins", "followers", ...) finds its label before any
//   free text can hold it.
class StatisticsPages
{
public:
    StatisticsPages(const DemoWorld &world, QString baseUrl);

    SiteResponse popularPins(const SiteQuery &query) const;
    SiteResponse popularBoards(const SiteQuery &query) const;
    SiteResponse popularPinners(const SiteQuery &query) const;
    SiteResponse search(const SiteQuery &query) const;
    // Null body when there is no such record.
    SiteResponse pinDetail(qint64 id) const;
    SiteResponse boardDetail(qint64 id) const;
    SiteResponse pinnerDetail(qint64 id) const;

    static PinOrder pinOrder(const QString &word);
    static PinPeriod pinPeriod(const QString &value);
    static BoardOrder boardOrder(const QString &word);
    static PinnerOrder pinnerOrder(const QString &word);

private:
    QString pinEntry(const DemoPin &pin, int rank) const;
    QString boardEntry(const DemoBoard &board, int rank) const;
    QString pinnerEntry(const DemoPinner &pinner, int rank) const;
    QString pinList(const QList<const DemoPin *> &pins, int page) const;
    QString categoryLink(const QString &category) const;
    QString userLink(qint64 pinnerId, const QString &user) const;
    QString image(const QString &path) const;

    const DemoWorld &m_world;
    QString m_baseUrl;
};
