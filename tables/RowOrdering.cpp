#include "RowOrdering.h"

#include "NaturalOrder.h"

#include <QHash>

#include <algorithm>
#include <cstdint>

namespace {

struct TextItem
{
    std::uint64_t key = 0;
    std::uint64_t firstKey = 0;
    int text = 0; // index into the distinct texts
    bool exhausted = false;
};

bool allEqual(const std::vector<TextItem> &items, std::size_t begin, std::size_t end,
              const std::vector<QStringView> &texts)
{
    const QStringView first = texts[static_cast<std::size_t>(items[begin].text)];
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (NaturalOrder::compare(first, texts[static_cast<std::size_t>(items[i].text)]) != 0)
            return false;
    }
    return true;
}

// Most-significant-first sorting by 64-bit slices of the natural key; only ties go deeper.
void sortTextRange(std::vector<TextItem> &items, std::size_t begin, std::size_t end, int depth,
                   const std::vector<QStringView> &texts)
{
    if (depth > 0) {
        for (std::size_t i = begin; i < end; ++i) {
            TextItem &item = items[i];
            item.key =
                NaturalOrder::prefix(texts[static_cast<std::size_t>(item.text)], depth, &item.exhausted);
        }
    }
    std::sort(items.begin() + static_cast<std::ptrdiff_t>(begin),
              items.begin() + static_cast<std::ptrdiff_t>(end), [](const TextItem &a, const TextItem &b) {
                  return a.key != b.key ? a.key < b.key : a.text < b.text;
              });
    std::size_t runStart = begin;
    while (runStart < end) {
        std::size_t runEnd = runStart + 1;
        while (runEnd < end && items[runEnd].key == items[runStart].key)
            ++runEnd;
        // A key may end exactly at the slice's end while others with the same slice go on.
        const bool goesOn = std::any_of(items.begin() + static_cast<std::ptrdiff_t>(runStart),
                                        items.begin() + static_cast<std::ptrdiff_t>(runEnd),
                                        [](const TextItem &item) { return !item.exhausted; });
        if (runEnd - runStart > 1 && goesOn && !allEqual(items, runStart, runEnd, texts))
            sortTextRange(items, runStart, runEnd, depth + 1, texts);
        runStart = runEnd;
    }
}

// Texts repeat a lot (categories, users), so only the distinct ones are sorted.
std::vector<int> textRanks(const CellColumn &column, const std::vector<int> &candidates, int recordCount)
{
    QHash<QStringView, int> idOfText;
    std::vector<QStringView> texts;
    std::vector<int> idOfCandidate(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const QStringView text = column.textView(candidates[i]);
        auto found = idOfText.constFind(text);
        if (found == idOfText.constEnd()) {
            found = idOfText.insert(text, static_cast<int>(texts.size()));
            texts.push_back(text);
        }
        idOfCandidate[i] = found.value();
    }
    idOfText.clear();

    std::vector<TextItem> items(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TextItem &item = items[i];
        item.text = static_cast<int>(i);
        item.key = NaturalOrder::prefix(texts[i], 0, &item.exhausted);
        item.firstKey = item.key;
    }
    sortTextRange(items, 0, items.size(), 0, texts);
    std::vector<int> rankOfText(texts.size(), 0);
    int rank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QStringView text = texts[static_cast<std::size_t>(items[i].text)];
        if (i == 0)
            rank = text.isEmpty() ? 0 : 1;
        else if (items[i].firstKey != items[i - 1].firstKey ||
                 NaturalOrder::compare(texts[static_cast<std::size_t>(items[i - 1].text)], text) != 0)
            ++rank;
        rankOfText[static_cast<std::size_t>(items[i].text)] = rank;
    }
    std::vector<int> ranks(static_cast<std::size_t>(recordCount), 0);
    for (std::size_t i = 0; i < candidates.size(); ++i)
        ranks[static_cast<std::size_t>(candidates[i])] =
            rankOfText[static_cast<std::size_t>(idOfCandidate[i])];
    return ranks;
}

template <typename Value, typename ValueOf>
std::vector<int> numberRanks(const CellColumn &column, const std::vector<int> &candidates, int recordCount,
                             ValueOf valueOf)
{
    std::vector<std::pair<Value, int>> items;
    items.reserve(candidates.size());
    for (int record : candidates) {
        if (column.hasValue(record))
            items.emplace_back(valueOf(record), record);
    }
    std::sort(items.begin(), items.end());
    std::vector<int> ranks(static_cast<std::size_t>(recordCount), 0);
    int rank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0 || items[i].first != items[i - 1].first)
            ++rank;
        ranks[static_cast<std::size_t>(items[i].second)] = rank;
    }
    return ranks;
}

} // namespace

std::vector<int> RowOrdering::ranks(const CellColumn &column, const std::vector<int> &candidates,
                                    int recordCount)
{
    if (!column.isNumber())
        return textRanks(column, candidates, recordCount);
    // Whole numbers alone, the usual counts, sort as plain integers; a double among them needs the
    // exact comparison of mixed values.
    const bool holdsDoubles = std::any_of(candidates.begin(), candidates.end(),
                                          [&column](int record) { return column.holdsDouble(record); });
    if (holdsDoubles)
        return numberRanks<CellNumber>(column, candidates, recordCount,
                                       [&column](int record) { return column.exactNumber(record); });
    return numberRanks<qint64>(column, candidates, recordCount,
                               [&column](int record) { return column.integer(record); });
}

void RowOrdering::sort(std::vector<int> &candidates, const std::vector<Key> &keys)
{
    if (keys.empty())
        return;
    if (keys.size() == 1) {
        // One key: sort packed (rank, record) integers, the fastest way for a plain header click.
        const std::vector<int> &ranks = *keys.front().ranks;
        const bool descending = keys.front().descending;
        std::vector<std::uint64_t> packed(candidates.size());
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const auto rank = static_cast<std::uint32_t>(ranks[static_cast<std::size_t>(candidates[i])]);
            const std::uint64_t ordered = descending ? ~rank : rank;
            packed[i] = (ordered << 32) | static_cast<std::uint32_t>(candidates[i]);
        }
        std::sort(packed.begin(), packed.end());
        for (std::size_t i = 0; i < candidates.size(); ++i)
            candidates[i] = static_cast<int>(packed[i] & 0xFFFFFFFFu);
        return;
    }
    std::sort(candidates.begin(), candidates.end(), [&keys](int a, int b) {
        for (const Key &key : keys) {
            const int left = (*key.ranks)[static_cast<std::size_t>(a)];
            const int right = (*key.ranks)[static_cast<std::size_t>(b)];
            if (left != right)
                return key.descending ? left > right : left < right;
        }
        return a < b;
    });
}
