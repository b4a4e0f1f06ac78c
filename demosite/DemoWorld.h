#pragma once

#include "DemoRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

enum class PinOrder
{
    Repins,
    Likes,
    Comments,
    Date
};
enum class PinPeriod
{
    AllTime,
    Last30Days,
    Last7Days
};
enum class BoardOrder
{
    Followers,
    Pins
};
enum class PinnerOrder
{
    Followers,
    Boards,
    Pins
};

// The deterministic world behind the demonstration site: the same seed always
// yields the same pins, boards and pinners. The ranking queries return the whole
// ranked list; list page p shows entries [16 (p - 1), 16 p).
class DemoWorld
{
public:
    static constexpr quint64 DefaultSeed = 20130517;
    static constexpr int EntriesPerPage = 16;

    explicit DemoWorld(quint64 seed = DefaultSeed);
    // The world of the seed `day` days later (earlier when negative): every item's counts moved
    // at its own daily rate (a few fast risers, most slow, some flat), and so the rankings; its
    // links and texts are those of day 0, which is the world of the seed itself.
    DemoWorld(quint64 seed, int day);
    // The world of the default seed, built once.
    static const DemoWorld &instance();

    // The 34 items of the category lists, "All Categories" first, trailing spaces included.
    static const QStringList &categoryItems();
    // The day the periods count back from ("Last 7 Days" = dates after today - 7).
    static QDate today();

    const std::vector<DemoPin> &pins() const { return m_pins; }
    const std::vector<DemoBoard> &boards() const { return m_boards; }
    const std::vector<DemoPinner> &pinners() const { return m_pinners; }
    const DemoPin *pin(qint64 id) const;
    const DemoBoard *board(qint64 id) const;
    const DemoPinner *pinner(qint64 id) const;

    // category: an item of categoryItems() (with or without its trailing spaces);
    // empty or "All Categories" for all; an unknown text matches nothing.
    QList<const DemoPin *> popularPins(const QString &category, PinOrder by, PinPeriod period) const;
    QList<const DemoPin *> popularPins(int categoryIndex, PinOrder by, PinPeriod period) const;
    QList<const DemoBoard *> popularBoards(const QString &category, BoardOrder by) const;
    QList<const DemoBoard *> popularBoards(int categoryIndex, BoardOrder by) const;
    QList<const DemoPinner *> topPinners(PinnerOrder by) const;
    // Pins whose description holds every word of the phrase, letter case ignored;
    // an empty phrase finds nothing.
    QList<const DemoPin *> searchPins(const QString &phrase, PinOrder by, PinPeriod period) const;

    // Entries of list page p (from 1) of a ranked list.
    template <typename T> static QList<T> page(const QList<T> &ranked, int p)
    {
        if (p < 1)
            return {};
        return ranked.mid(qsizetype(p - 1) * EntriesPerPage, EntriesPerPage);
    }

private:
    friend class DemoWorldBuilder;

    void moveToDay(int day);

    std::vector<DemoPin> m_pins;
    std::vector<DemoBoard> m_boards;
    std::vector<DemoPinner> m_pinners;
};
