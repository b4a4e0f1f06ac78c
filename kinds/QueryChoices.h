#pragma once

#include <QString>
#include <QStringList>

// The items of the query lists that several kinds share, for the window's drop-down
// lists and the command line alike, so both send the same values. Each kind's sort
// words are in its KindDescription.

namespace QueryChoices {

// Four items end in spaces that belong to the text: the site expects them.
inline QStringList categoryItems()
{
    const auto padded = [](const QString &text, qsizetype spaces) -> QString {
        return text + QString(spaces, u' ');
    };
    return {
        QStringLiteral("All Categories"),
        padded(QStringLiteral("Animals"), 21),
        padded(QStringLiteral("Architecture"), 31),
        padded(QStringLiteral("Art"), 11),
        padded(QStringLiteral("Cars & Motorcycles"), 11),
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
}

inline QStringList periodItems()
{
    return {QStringLiteral("All Time"), QStringLiteral("Last 30 Days"), QStringLiteral("Last 7 Days")};
}

inline QStringList maxResultsItems()
{
    return {QStringLiteral("16"),  QStringLiteral("48"),  QStringLiteral("80"),
            QStringLiteral("128"), QStringLiteral("160"), QStringLiteral("320")};
}

} // namespace QueryChoices
