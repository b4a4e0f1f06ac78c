#pragma once

#include <QString>
#include <QStringList>

// The harvesters' reading steps, written out step by step over the text helpers,
// so the tests can check that the site's pages yield the generated values.
namespace HarvestReading {

struct PinValues
{
    QString category, user, description, comments, likes, repins, sourceLink, link, imageLink;
};

struct BoardValues
{
    QString board, category, link, imageLink, followers, pins, description, user;
};

struct PinnerValues
{
    QString user, location, biography, followers, following, boards, likes, pins, link, imageLink;
};

// The entries of one list page; boardsOrPinners puts "sadf<div " in front of the content.
// A page's text, fetched as a run of its own fetches it.
QString fetchText(const QString &url);

QStringList listEntries(const QString &page, bool boardsOrPinners);
// The detail link of an entry, with baseUrl in front.
QString detailUrl(const QString &entry, const QString &baseUrl);

PinValues readPin(const QString &detailPage);
BoardValues readBoard(const QString &detailPage);
PinnerValues readPinner(const QString &detailPage);

// The cleaning of free texts: line breaks removed, entities replaced, "|" made a blank.
QString cleanFreeText(QString text);

} // namespace HarvestReading
