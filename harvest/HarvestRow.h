#pragma once

#include <QMetaType>
#include <QString>

#include <variant>

// What a harvest hands on for one entry, field by field. Counts are decimal digits
// (or "0"); the tables convert them by their column types.

// A pin of Popular Pins or Keyword Search.
struct PinRow
{
    QString category;
    QString user;
    QString description;
    QString comments;
    QString likes;
    QString repins;
    QString source;
    QString pinterest;
    QString image;

    bool operator==(const PinRow &) const = default;
};

// A board of Popular Boards.
struct BoardRow
{
    QString category;
    QString user;
    QString board;
    QString description;
    QString followers;
    QString pins;
    QString pinterest;
    QString image;

    bool operator==(const BoardRow &) const = default;
};

// A pinner of Top Pinners.
struct PinnerRow
{
    QString user;
    QString location;
    QString biography;
    QString followers;
    QString following;
    QString boards;
    QString likes;
    QString pins;
    QString pinterest;
    QString image;

    bool operator==(const PinnerRow &) const = default;
};

using HarvestRow = std::variant<PinRow, BoardRow, PinnerRow>;

Q_DECLARE_METATYPE(HarvestRow)
