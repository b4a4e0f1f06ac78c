/*
 * Builds the records, optionally moves their counts to another day, and after construction only
 * reads them. Lookups and rankings hand out pointers into the three vectors, so a result is good
 * only while its world lives unchanged. A ranking resolves the category text to one item, filters
 * the vector in id order and sorts the pointers by the chosen key. Categories are compared as
 * whole strings, so a record has to hold the item exactly as categoryItems() spells it.
 */
#include "DemoWorld.h"

#include "DemoWorldBuilder.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString AllCategories = u"All Categories"_s;

// Position is id - 1; zero, negative and too large ids give null instead of reading outside the
// vector.
template <typename Record> const Record *findById(const std::vector<Record> &records, qint64 id)
{
    // Ids run from 1 in the order the builder made them.
    if (id < 1 || id > qint64(records.size()))
        return nullptr;
    return &records[size_t(id - 1)];
}

// The category item a query names: exact text first, then ignoring the trailing
// spaces and letter case that a client may have lost. Empty for all categories,
// nothing for an unknown one.
std::optional<QString> resolveCategory(const QString &category)
{
    // The empty string returned here is a value and means no filter; only nullopt means unknown,
    // so callers test for that first.
    const QString wanted = category.trimmed();
    if (wanted.isEmpty() || wanted.compare(AllCategories, Qt::CaseInsensitive) == 0)
        return QString();
    const QStringList &items = DemoWorld::categoryItems();
    if (items.contains(category))
        return category;
    // "animals" has lost its capital and 21 spaces, yet gives back the padded item that the
    // records hold.
    for (const QString &item : items) {
        if (item.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return item;
    }
    return std::nullopt;
}

bool isCategoryIndex(int index)
{
    return index >= 0 && index < DemoWorld::categoryItems().size();
}

// The bound is strict: with today at 17 May 2013, the last 7 days begin on 11 May, so an age of 6
// days passes and 7 does not.
bool inPeriod(const DemoPin &pin, PinPeriod period)
{
    switch (period) {
    case PinPeriod::Last7Days:
        return pin.date > DemoWorld::today().addDays(-7);
    case PinPeriod::Last30Days:
        return pin.date > DemoWorld::today().addDays(-30);
    case PinPeriod::AllTime:
        break;
    }
    return true;
}

qint64 pinKey(const DemoPin &pin, PinOrder by)
{
    switch (by) {
    case PinOrder::Likes:
        return pin.likes;
    case PinOrder::Comments:
        return pin.comments;
    case PinOrder::Date:
        return pin.date.toJulianDay();
    case PinOrder::Repins:
        break;
    }
    return pin.repins;
}

qint64 boardKey(const DemoBoard &board, BoardOrder by)
{
    return by == BoardOrder::Pins ? board.pins : board.followers;
}

qint64 pinnerKey(const DemoPinner &pinner, PinnerOrder by)
{
    switch (by) {
    case PinnerOrder::Boards:
        return pinner.boards;
    case PinnerOrder::Pins:
        return pinner.pins;
    case PinnerOrder::Followers:
        break;
    }
    return pinner.followers;
}

// Highest key first; equal keys keep the order of their ids.
template <typename Record, typename Key> QList<const Record *> ranked(QList<const Record *> records, Key key)
{
    // The callers add records in id order, and the stable sort keeps that order for ties; with an
    // unstable one, tied entries could move between list pages.
    std::stable_sort(records.begin(), records.end(),
                     [&](const Record *a, const Record *b) { return key(*a) > key(*b); });
    return records;
}

// Plain substring search, the words in any order: "art" is also found in "cartoon".
bool holdsEveryWord(const QString &text, const QStringList &words)
{
    return std::all_of(words.begin(), words.end(),
                       [&](const QString &word) { return text.contains(word, Qt::CaseInsensitive); });
}

// An item's daily growth, as a fraction of its count: its own, from its kind and id, the same
// every day. One in twenty rises fast, half grow slowly, the rest stay flat.
double dailyRate(int kind, qint64 id)
{
    // The kind enters the mix so that pin 5 and board 5 do not simply share a rate. The products
    // wrap modulo 2^64, which unsigned arithmetic defines.
    const quint64 mixed = (quint64(id) * 0x9E3779B97F4A7C15ULL) ^ (quint64(kind) * 0xC2B2AE3D27D4EB4FULL);
    const int percentile = int((mixed >> 17) % 100);
    if (percentile < 5)
        return 0.03 + double(percentile) / 100.0;
    if (percentile < 55)
        return 0.001 + double(percentile) / 20000.0;
    return 0.0;
}

// The count `day` days on; a fast riser gains at least 40 a day, so that a small item climbs too.
qint64 countOnDay(qint64 count, double rate, int day)
{
    if (rate == 0.0 || day == 0)
        return count;
    // Growth is linear: 100 at rate 0.03 would gain 3 a day but gets 40, so day 10 gives 500.
    // Three days back gives 100 - 120, which the next line holds at 0.
    const double daily = rate >= 0.03 ? std::max(count * rate, 40.0) : count * rate;
    return std::max<qint64>(0, count + qint64(std::llround(daily * day)));
}

template <typename Record>
void moveCounts(std::vector<Record> &records, int kind, int day,
                std::initializer_list<qint64 Record::*> counts)
{
    for (Record &record : records) {
        // One rate serves all counts of a record, so a flat item is flat in each of them.
        const double rate = dailyRate(kind, record.id);
        for (qint64 Record::*count : counts)
            record.*count = countOnDay(record.*count, rate, day);
    }
}

} // namespace

DemoWorld::DemoWorld(quint64 seed)
{
    DemoWorldBuilder(*this, seed).build();
}

DemoWorld::DemoWorld(quint64 seed, int day) : DemoWorld(seed)
{
    moveToDay(day);
}

// Has to run once, on the counts of day 0, because the gain comes from the present count: 10000 at
// 0.05 reaches 11000 in one move of 2 days but 11025 in two moves of 1. Pin dates and today() stay
// as they are.
void DemoWorld::moveToDay(int day)
{
    moveCounts(m_pins, 0, day, {&DemoPin::repins, &DemoPin::likes, &DemoPin::comments});
    moveCounts(m_boards, 1, day, {&DemoBoard::followers, &DemoBoard::pins});
    moveCounts(m_pinners, 2, day,
               {&DemoPinner::followers, &DemoPinner::following, &DemoPinner::boards, &DemoPinner::likes,
                &DemoPinner::pins});
}

const DemoWorld &DemoWorld::instance()
{
    static const DemoWorld world;
    return world;
}

const QStringList &DemoWorld::categoryItems()
{
    // The order matters as much as the text: callers pass positions in this list, and the builder
    // pairs position i with row i - 1 of its subjects.
    static const QStringList items = {
        u"All Categories"_s,
        u"Animals"_s + QString(21, u' '),
        u"Architecture"_s + QString(31, u' '),
        u"Art"_s + QString(11, u' '),
        u"Cars & Motorcycles"_s + QString(11, u' '),
        u"Celebrities"_s,
        u"Design"_s,
        u"DIY & Crafts"_s,
        u"Education"_s,
        u"Film, Music & Books"_s,
        u"Food & Drink"_s,
        u"Gardening"_s,
        u"Geek"_s,
        u"Hair & Beauty"_s,
        u"Health & Fitness"_s,
        u"History"_s,
        u"Holidays & Events"_s,
        u"Home Decor"_s,
        u"Humor"_s,
        u"Illustrations & Posters"_s,
        u"Kids"_s,
        u"Men's Fashion"_s,
        u"Outdoors"_s,
        u"Photography"_s,
        u"Products"_s,
        u"Quotes"_s,
        u"Science & Nature"_s,
        u"Sports"_s,
        u"Tattoos"_s,
        u"Technology"_s,
        u"Travel"_s,
        u"Weddings"_s,
        u"Women's Fashion"_s,
        u"Other"_s,
    };
    return items;
}

QDate DemoWorld::today()
{
    return QDate(2013, 5, 17);
}

const DemoPin *DemoWorld::pin(qint64 id) const
{
    return findById(m_pins, id);
}

const DemoBoard *DemoWorld::board(qint64 id) const
{
    return findById(m_boards, id);
}

const DemoPinner *DemoWorld::pinner(qint64 id) const
{
    return findById(m_pinners, id);
}

QList<const DemoPin *> DemoWorld::popularPins(const QString &category, PinOrder by, PinPeriod period) const
{
    const std::optional<QString> item = resolveCategory(category);
    if (!item)
        return {};
    QList<const DemoPin *> chosen;
    for (const DemoPin &pin : m_pins) {
        // A pin with an empty category passes only when no category is asked for.
        if ((item->isEmpty() || pin.category == *item) && inPeriod(pin, period))
            chosen.append(&pin);
    }
    return ranked(chosen, [by](const DemoPin &pin) { return pinKey(pin, by); });
}

QList<const DemoPin *> DemoWorld::popularPins(int categoryIndex, PinOrder by, PinPeriod period) const
{
    // Has to come before at(), which must not get an index out of range. Index 0 passes and
    // selects all categories.
    if (!isCategoryIndex(categoryIndex))
        return {};
    return popularPins(categoryItems().at(categoryIndex), by, period);
}

QList<const DemoBoard *> DemoWorld::popularBoards(const QString &category, BoardOrder by) const
{
    const std::optional<QString> item = resolveCategory(category);
    if (!item)
        return {};
    QList<const DemoBoard *> chosen;
    for (const DemoBoard &board : m_boards) {
        if (item->isEmpty() || board.category == *item)
            chosen.append(&board);
    }
    return ranked(chosen, [by](const DemoBoard &board) { return boardKey(board, by); });
}

QList<const DemoBoard *> DemoWorld::popularBoards(int categoryIndex, BoardOrder by) const
{
    if (!isCategoryIndex(categoryIndex))
        return {};
    return popularBoards(categoryItems().at(categoryIndex), by);
}

QList<const DemoPinner *> DemoWorld::topPinners(PinnerOrder by) const
{
    QList<const DemoPinner *> chosen;
    for (const DemoPinner &pinner : m_pinners)
        chosen.append(&pinner);
    return ranked(chosen, [by](const DemoPinner &pinner) { return pinnerKey(pinner, by); });
}

QList<const DemoPin *> DemoWorld::searchPins(const QString &phrase, PinOrder by, PinPeriod period) const
{
    // simplified() turns tabs and runs of spaces into single spaces. Without the check below, a
    // blank phrase would match every pin of the period, as all_of is true for no words.
    const QStringList words = phrase.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QList<const DemoPin *> chosen;
    for (const DemoPin &pin : m_pins) {
        if (holdsEveryWord(pin.description, words) && inPeriod(pin, period))
            chosen.append(&pin);
    }
    return ranked(chosen, [by](const DemoPin &pin) { return pinKey(pin, by); });
}
