/*
 * Finds markers in one text and remembers, per marker, the positions within the stretch already
 * searched. A lookup first widens the stretch backwards if it starts before it, then answers from
 * memory, and searches forward only when memory holds nothing at or after the start. Positions are
 * kept without the text, so every call must pass the same one.
 */
#include "MarkerFinder.h"

#include <algorithm>

qsizetype MarkerFinder::indexFrom(QStringView text, const QString &marker, qsizetype from, qsizetype end)
{
    if (marker.isEmpty())
        return -1;
    Memo &memo = memoFor(marker, from);
    if (from < memo.scannedFrom)
        scanBefore(memo, text, from);
    qsizetype next = firstFoundFrom(memo, from);
    if (next == qsizetype(memo.found.size())) {
        scanOnUntil(memo, text, from);
        next = firstFoundFrom(memo, from);
    }
    // A hit that runs past end stays remembered for later calls with a larger end.
    if (next == qsizetype(memo.found.size()) || memo.found[size_t(next)] + marker.size() > end)
        return -1;
    return memo.found[size_t(next)];
}

qsizetype MarkerFinder::firstFoundFrom(Memo &memo, qsizetype from)
{
    const std::vector<qsizetype> &found = memo.found;
    const auto isFirst = [&](size_t i) { return found[i] >= from && (i == 0 || found[i - 1] < from); };
    // Walks mostly ask for the occurrence they asked for last, or the one after it.
    for (size_t i = memo.lastAnswer; i < std::min(found.size(), memo.lastAnswer + 2); ++i) {
        if (isFirst(i)) {
            memo.lastAnswer = i;
            return qsizetype(i);
        }
    }
    memo.lastAnswer = size_t(std::lower_bound(found.begin(), found.end(), from) - found.begin());
    return qsizetype(memo.lastAnswer);
}

MarkerFinder::Memo &MarkerFinder::memoFor(const QString &marker, qsizetype from)
{
    for (Memo &m : m_memos) {
        if (m.marker == marker)
            return m;
    }
    m_memos.push_back(Memo{marker, from, from, {}, 0});
    return m_memos.back();
}

void MarkerFinder::scanBefore(Memo &memo, QStringView text, qsizetype from)
{
    // An occurrence found here must begin before the stretch already scanned.
    const qsizetype stretchEnd = std::min(text.size(), memo.scannedFrom + memo.marker.size() - 1);
    // With a stretch scanned from 100 and a marker of three characters, the search covers text up
    // to 102, so the last possible hit begins at 99 and none is stored twice.
    const QStringView stretch = text.mid(from, stretchEnd - from);
    std::vector<qsizetype> earlier;
    for (qsizetype at = stretch.indexOf(memo.marker); at >= 0; at = stretch.indexOf(memo.marker, at + 1))
        earlier.push_back(from + at);
    memo.found.insert(memo.found.begin(), earlier.begin(), earlier.end());
    // Keeps the index on the same occurrence after the insertion in front.
    memo.lastAnswer += earlier.size();
    memo.scannedFrom = from;
}

void MarkerFinder::scanOnUntil(Memo &memo, QStringView text, qsizetype from)
{
    while (memo.scannedTo < text.size()) {
        const qsizetype at = text.indexOf(memo.marker, memo.scannedTo);
        if (at < 0) {
            memo.scannedTo = text.size();
            return;
        }
        memo.found.push_back(at);
        // Going on one character later also finds overlapping occurrences.
        memo.scannedTo = at + 1;
        if (at >= from)
            return;
    }
}
