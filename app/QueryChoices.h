/*
 * Fixed word lists behind the harvest tabs' drop-downs, kept as inline constants so that each
 * including source file shares one copy. They are plain texts with no separate key, so an item's
 * value is its exact spelling and its place in its own list.
 */
#pragma once

#include <QStringList>

// The items of the harvest tabs' drop-down lists, in the order the site expects.
// Four categories end in spaces; the site's URLs carry them, so they stay.
namespace QueryChoices {

// The padding is part of the value: a search for the bare word "Animals" in this list finds
// nothing, and trimming an item changes what it says.
inline const QStringList categories = {
    QStringLiteral("All Categories"),
    QStringLiteral("Animals                     "),
    QStringLiteral("Architecture                               "),
    QStringLiteral("Art           "),
    QStringLiteral("Cars & Motorcycles           "),
    QStringLiteral("Celebrities"),
    QStringLiteral("Design"),
    QStringLiteral("DIY & Crafts"),
    QStringLiteral("Education"),
    QStringLiteral("Film, Music & Books"),
    QStringLiteral("Food & Drink"),
    QStringLiteral("Gardening"),
    QStringLiteral("Geek"),
    QStringLiteral("Hair & Beauty"),
    QStringLiteral("Health & Fitness"),
    QStringLiteral("History"),
    QStringLiteral("Holidays & Events"),
    QStringLiteral("Home Decor"),
    QStringLiteral("Humor"),
    QStringLiteral("Illustrations & Posters"),
    QStringLiteral("Kids"),
    QStringLiteral("Men's Fashion"),
    QStringLiteral("Outdoors"),
    QStringLiteral("Photography"),
    QStringLiteral("Products"),
    QStringLiteral("Quotes"),
    QStringLiteral("Science & Nature"),
    QStringLiteral("Sports"),
    QStringLiteral("Tattoos"),
    QStringLiteral("Technology"),
    QStringLiteral("Travel"),
    QStringLiteral("Weddings"),
    QStringLiteral("Women's Fashion"),
    QStringLiteral("Other"),
};

// Positions don't carry over between the three sort lists: "pins" is item 1 for boards but item 2
// for pinners, and pins themselves have neither "followers" nor "boards".
inline const QStringList pinSortWords = {QStringLiteral("repins"), QStringLiteral("likes"),
                                         QStringLiteral("comments"), QStringLiteral("date")};
inline const QStringList boardSortWords = {QStringLiteral("followers"), QStringLiteral("pins")};
inline const QStringList pinnerSortWords = {QStringLiteral("followers"), QStringLiteral("boards"),
                                            QStringLiteral("pins")};
inline const QStringList periods = {QStringLiteral("All Time"), QStringLiteral("Last 30 Days"),
                                    QStringLiteral("Last 7 Days")};
// Counts kept as text, in rising order. Convert them before comparing, since as strings "128"
// sorts before "16".
inline const QStringList maxResults = {QStringLiteral("16"),  QStringLiteral("48"),  QStringLiteral("80"),
                                       QStringLiteral("128"), QStringLiteral("160"), QStringLiteral("320")};

} // namespace QueryChoices
