#include "RowOrdering.h"

#include "NaturalOrder.h"
#include "SideBySide.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

// Below this many items a second thread costs more than it saves.
constexpr std::size_t twoThreadMinimum = 50'000;

// The distinct texts of some candidates, each with the index of its first sighting. An open
// table of (hash, index) slots that doubles at three quarters full: it grows with the distinct texts,
// not with the candidates, and a probe rarely reads a text that does not match.
class DistinctTexts
{
public:
    // Room for as many distinct texts as there are candidates, so that adding never copies.
    explicit DistinctTexts(std::size_t candidates) { m_texts.reserve(candidates); }

    int idOf(const CellText &text) { return idOf(text, hashOf(text)); }

    const LargeVector<CellText> &texts() const { return m_texts; }

private:
    std::size_t mask() const { return m_slots.size() - 1; }
    static std::uint32_t hashOf(const CellText &text) { return static_cast<std::uint32_t>(text.hash()); }

    int idOf(const CellText &text, std::uint32_t hash)
    {
        for (std::size_t slot = hash & mask();; slot = (slot + 1) & mask()) {
            const std::uint64_t held = m_slots[slot];
            if (held == 0)
                return add(slot, hash, text);
            const auto id = static_cast<std::uint32_t>(held) - 1;
            if (held >> 32 == hash && m_texts[id] == text)
                return static_cast<int>(id);
        }
    }

    int add(std::size_t slot, std::uint32_t hash, const CellText &text)
    {
        const auto id = static_cast<std::uint32_t>(m_texts.size());
        m_texts.push_back(text);
        m_slots[slot] = (std::uint64_t(hash) << 32) | (id + 1);
        if (4 * m_texts.size() > 3 * m_slots.size())
            grow();
        return static_cast<int>(id);
    }

    void grow()
    {
        LargeVector<std::uint64_t> grown(2 * m_slots.size(), 0);
        const std::size_t newMask = grown.size() - 1;
        for (std::uint64_t held : m_slots) {
            if (held == 0)
                continue;
            std::size_t slot = (held >> 32) & newMask;
            while (grown[slot] != 0)
                slot = (slot + 1) & newMask;
            grown[slot] = held;
        }
        m_slots.swap(grown);
    }

    LargeVector<std::uint64_t> m_slots = LargeVector<std::uint64_t>(1024, 0);
    LargeVector<CellText> m_texts;
};

// Texts repeat a lot (categories, users), so each half of the candidates is reduced to its
// distinct texts, both halves at once.
LargeVector<CellText> distinctTexts(const CellColumn &column, const LargeVector<int> &candidates,
                                    LargeVector<int> &idOfCandidate)
{
    const std::size_t middle = candidates.size() / 2;
    DistinctTexts first(middle);
    DistinctTexts second(candidates.size() - middle);
    const auto collect = [&](DistinctTexts &distinct, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            idOfCandidate[i] = distinct.idOf(column.storedText(candidates[i]));
    };
    runSideBySide(
        candidates.size(), twoThreadMinimum, [&] { collect(first, 0, middle); },
        [&] { collect(second, middle, candidates.size()); });
    // A text of both halves is listed twice: both copies sort side by side and share a rank.
    LargeVector<CellText> texts = first.texts();
    texts.insert(texts.end(), second.texts().begin(), second.texts().end());
    const auto secondFirstId = static_cast<int>(first.texts().size());
    for (std::size_t i = middle; i < candidates.size(); ++i)
        idOfCandidate[i] += secondFirstId;
    return texts;
}

// The distinct texts as UTF-16, as the natural order reads them: the Latin-1 ones are widened into
// characters, which holds them one after another.
LargeVector<QStringView> utf16Texts(const LargeVector<CellText> &texts, LargeVector<char16_t> &characters)
{
    std::size_t latin1Characters = 0;
    for (const CellText &text : texts)
        latin1Characters += text.isUtf16() ? 0 : std::size_t(text.size());
    characters.resize(latin1Characters);
    LargeVector<QStringView> views(texts.size());
    char16_t *to = characters.data();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].isUtf16()) {
            views[i] = texts[i].utf16();
            continue;
        }
        const QLatin1StringView latin1 = texts[i].latin1();
        std::transform(latin1.begin(), latin1.end(), to,
                       [](char c) { return char16_t(static_cast<unsigned char>(c)); });
        views[i] = QStringView(to, latin1.size());
        to += latin1.size();
    }
    return views;
}

struct KeyedText
{
    NaturalOrder::KeyHead head;
    int text = 0;
};

int compareKeyed(const KeyedText &a, const KeyedText &b, const LargeVector<QStringView> &texts)
{
    return NaturalOrder::KeyHead::compare(a.head, texts[static_cast<std::size_t>(a.text)], b.head,
                                          texts[static_cast<std::size_t>(b.text)]);
}

// The distinct texts with their key heads, each half sorted by natural key on its own core.
struct SortedHalves
{
    LargeVector<KeyedText> items;
    std::size_t middle = 0;
};

SortedHalves sortedHalves(const LargeVector<QStringView> &texts)
{
    SortedHalves halves{LargeVector<KeyedText>(texts.size()), texts.size() / 2};
    LargeVector<KeyedText> &items = halves.items;
    const auto sortRange = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            items[i] = {NaturalOrder::keyHead(texts[i]), static_cast<int>(i)};
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(begin),
                  items.begin() + static_cast<std::ptrdiff_t>(end),
                  [&texts](const KeyedText &a, const KeyedText &b) { return compareKeyed(a, b, texts) < 0; });
    };
    runSideBySide(
        items.size(), twoThreadMinimum, [&] { sortRange(0, halves.middle); },
        [&] { sortRange(halves.middle, items.size()); });
    return halves;
}

// Ranks of the candidates' texts, by candidate position. The two sorted halves are walked as one
// merged order, which needs no merged copy.
LargeVector<int> textRanks(const CellColumn &column, const LargeVector<int> &candidates)
{
    LargeVector<int> rankOfCandidate(candidates.size());
    LargeVector<char16_t> widenedCharacters;
    const LargeVector<QStringView> texts =
        utf16Texts(distinctTexts(column, candidates, rankOfCandidate), widenedCharacters);
    const SortedHalves halves = sortedHalves(texts);
    const LargeVector<KeyedText> &items = halves.items;
    std::vector<int> rankOfText(texts.size(), 0);
    int rank = 0;
    const KeyedText *previous = nullptr;
    for (std::size_t first = 0, second = halves.middle; first < halves.middle || second < items.size();) {
        const bool fromFirst =
            second == items.size() ||
            (first < halves.middle && compareKeyed(items[first], items[second], texts) <= 0);
        const KeyedText &item = fromFirst ? items[first++] : items[second++];
        if (!previous)
            rank = texts[static_cast<std::size_t>(item.text)].isEmpty() ? 0 : 1;
        else if (compareKeyed(*previous, item, texts) != 0)
            ++rank;
        rankOfText[static_cast<std::size_t>(item.text)] = rank;
        previous = &item;
    }
    for (int &rankOrId : rankOfCandidate)
        rankOrId = rankOfText[static_cast<std::size_t>(rankOrId)];
    return rankOfCandidate;
}

// The key of a whole number, as an unsigned integer that orders as the numbers do; descending
// keys are complemented so that a stable ascending sort gives them in falling order.
std::uint64_t wholeNumberKey(const CellColumn &column, int record, bool descending)
{
    const std::uint64_t key = static_cast<std::uint64_t>(column.integer(record)) ^ (std::uint64_t(1) << 63);
    return descending ? ~key : key;
}

// Stable radix sort of the records by their keys, eleven bits a pass over only the bits in
// which the keys differ: counts of up to a few million take two passes. Only the records move,
// so a million rows need no more than one more array of a million indices.
template <typename KeyOf> void radixSortRecords(LargeVector<int> &records, KeyOf keyOf)
{
    if (records.size() < 2)
        return;
    constexpr int digitBits = 11;
    constexpr std::size_t digits = (64 + digitBits - 1) / digitBits;
    constexpr std::uint64_t digitMask = (std::uint64_t(1) << digitBits) - 1;
    std::vector<std::uint32_t> starts(digits << digitBits, 0);
    const std::uint64_t firstKey = keyOf(records.front());
    std::uint64_t differing = 0;
    for (int record : records) {
        const std::uint64_t key = keyOf(record);
        differing |= key ^ firstKey;
        for (std::size_t digit = 0; digit < digits; ++digit)
            ++starts[(digit << digitBits) + ((key >> (digit * digitBits)) & digitMask)];
    }
    LargeVector<int> scratch(records.size());
    int *from = records.data();
    int *to = scratch.data();
    for (std::size_t digit = 0; digit * digitBits < static_cast<std::size_t>(std::bit_width(differing));
         ++digit) {
        std::uint32_t *digitStarts = starts.data() + (digit << digitBits);
        std::uint32_t total = 0;
        for (std::size_t value = 0; value <= digitMask; ++value)
            total += std::exchange(digitStarts[value], total);
        const int shift = static_cast<int>(digit * digitBits);
        for (const int *record = from; record != from + records.size(); ++record)
            to[digitStarts[(keyOf(*record) >> shift) & digitMask]++] = *record;
        std::swap(from, to);
    }
    if (from != records.data())
        std::copy(from, from + records.size(), records.begin());
}

// Dense ranks from records sorted by key: equal keys share a rank, the first rank is 1.
template <typename KeyOf>
LargeVector<int> ranksOfSorted(const LargeVector<int> &sorted, int recordCount, KeyOf keyOf)
{
    LargeVector<int> ranks(static_cast<std::size_t>(recordCount), 0);
    int rank = 0;
    std::uint64_t previous = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const std::uint64_t key = keyOf(sorted[i]);
        if (i == 0 || key != previous)
            ++rank;
        previous = key;
        ranks[static_cast<std::size_t>(sorted[i])] = rank;
    }
    return ranks;
}

LargeVector<int> withValues(const CellColumn &column, const LargeVector<int> &candidates)
{
    LargeVector<int> records;
    records.reserve(candidates.size());
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(records),
                 [&column](int record) { return column.hasValue(record); });
    return records;
}

LargeVector<int> wholeNumberRanks(const CellColumn &column, const LargeVector<int> &candidates,
                                  int recordCount)
{
    const auto keyOf = [&column](int record) { return wholeNumberKey(column, record, false); };
    LargeVector<int> sorted = withValues(column, candidates);
    radixSortRecords(sorted, keyOf);
    return ranksOfSorted(sorted, recordCount, keyOf);
}

// A double among the numbers needs the exact comparison of mixed values. Ranks by candidate
// position.
LargeVector<int> mixedNumberRanks(const CellColumn &column, const LargeVector<int> &candidates)
{
    LargeVector<std::pair<CellNumber, int>> items;
    items.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (column.hasValue(candidates[i]))
            items.emplace_back(column.exactNumber(candidates[i]), static_cast<int>(i));
    }
    std::sort(items.begin(), items.end());
    LargeVector<int> ranks(candidates.size(), 0);
    int rank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0 || items[i].first != items[i - 1].first)
            ++rank;
        ranks[static_cast<std::size_t>(items[i].second)] = rank;
    }
    return ranks;
}

// Ranks of texts and of mixed numbers, by candidate position.
LargeVector<int> ranksByPosition(const CellColumn &column, const LargeVector<int> &candidates)
{
    return column.isNumber() ? mixedNumberRanks(column, candidates) : textRanks(column, candidates);
}

// Stable counting sort of the candidates by a rank each; rankOf(i, record) gives the rank of
// the candidate at position i.
template <typename RankOf>
void countingSort(LargeVector<int> &candidates, bool descending, RankOf rankOf, LargeVector<int> &scratch)
{
    int maxRank = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        maxRank = std::max(maxRank, rankOf(i, candidates[i]));
    const auto bucketOf = [&](std::size_t i) {
        const int rank = rankOf(i, candidates[i]);
        return static_cast<std::size_t>(descending ? maxRank - rank : rank);
    };
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(maxRank) + 2, 0);
    for (std::size_t i = 0; i < candidates.size(); ++i)
        ++starts[bucketOf(i) + 1];
    for (std::size_t bucket = 1; bucket < starts.size(); ++bucket)
        starts[bucket] += starts[bucket - 1];
    for (std::size_t i = 0; i < candidates.size(); ++i)
        scratch[starts[bucketOf(i)]++] = candidates[i];
    std::copy(scratch.begin(), scratch.end(), candidates.begin());
}

} // namespace

LargeVector<int> RowOrdering::ranks(const CellColumn &column, const LargeVector<int> &candidates,
                                    int recordCount)
{
    if (holdsOnlyWholeNumbers(column, candidates))
        return wholeNumberRanks(column, candidates, recordCount);
    const LargeVector<int> byPosition = ranksByPosition(column, candidates);
    LargeVector<int> ranks(static_cast<std::size_t>(recordCount), 0);
    for (std::size_t i = 0; i < candidates.size(); ++i)
        ranks[static_cast<std::size_t>(candidates[i])] = byPosition[i];
    return ranks;
}

bool RowOrdering::holdsOnlyWholeNumbers(const CellColumn &column, const LargeVector<int> &candidates)
{
    return column.isNumber() && std::none_of(candidates.begin(), candidates.end(),
                                             [&column](int record) { return column.holdsDouble(record); });
}

void RowOrdering::sortByColumn(LargeVector<int> &candidates, const CellColumn &column, bool descending)
{
    if (holdsOnlyWholeNumbers(column, candidates)) {
        sortByWholeNumbers(candidates, column, descending);
        return;
    }
    const LargeVector<int> byPosition = ranksByPosition(column, candidates);
    LargeVector<int> scratch(candidates.size());
    countingSort(
        candidates, descending, [&byPosition](std::size_t i, int) { return byPosition[i]; }, scratch);
}

void RowOrdering::sortByWholeNumbers(LargeVector<int> &candidates, const CellColumn &column, bool descending)
{
    const auto keyOf = [&column, descending](int record) {
        return wholeNumberKey(column, record, descending);
    };
    if (std::all_of(candidates.begin(), candidates.end(),
                    [&column](int record) { return column.hasValue(record); })) {
        radixSortRecords(candidates, keyOf);
        return;
    }
    // Empty cells rank below every number: first when ascending, last when descending.
    LargeVector<int> empty;
    LargeVector<int> withNumbers;
    std::partition_copy(candidates.begin(), candidates.end(), std::back_inserter(withNumbers),
                        std::back_inserter(empty), [&column](int record) { return column.hasValue(record); });
    radixSortRecords(withNumbers, keyOf);
    const LargeVector<int> &first = descending ? withNumbers : empty;
    const LargeVector<int> &last = descending ? empty : withNumbers;
    std::copy(last.begin(), last.end(), std::copy(first.begin(), first.end(), candidates.begin()));
}

void RowOrdering::sort(LargeVector<int> &candidates, const std::vector<Key> &keys)
{
    // From the last key to the first, each pass stable: the first key decides, later keys break
    // its ties, and the candidates' own ascending order breaks the rest.
    LargeVector<int> scratch(candidates.size());
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const LargeVector<int> &ranks = *key->ranks;
        countingSort(
            candidates, key->descending,
            [&ranks](std::size_t, int record) { return ranks[static_cast<std::size_t>(record)]; }, scratch);
    }
}
