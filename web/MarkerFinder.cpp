#include "MarkerFinder.h"

#include <algorithm>

qsizetype MarkerFinder::indexFrom(QStringView text, const QString &marker, qsizetype from, qsizetype end)
{
    if (marker.isEmpty())
        return -1;
    Memo &memo = memoFor(marker);
    if (!memo.searched || (memo.foundAt >= 0 && memo.foundAt < from)) {
        memo.searched = true;
        memo.searchedFrom = from;
        memo.foundAt = text.indexOf(marker, from);
    } else if (from < memo.searchedFrom) {
        // Only the stretch before the remembered start is new; an occurrence there must
        // begin before the remembered start.
        const qsizetype stretchEnd = std::min(text.size(), memo.searchedFrom + marker.size() - 1);
        const qsizetype at = text.mid(from, stretchEnd - from).indexOf(marker);
        if (at >= 0)
            memo.foundAt = from + at;
        memo.searchedFrom = from;
    }
    if (memo.foundAt < 0 || memo.foundAt + marker.size() > end)
        return -1;
    return memo.foundAt;
}

MarkerFinder::Memo &MarkerFinder::memoFor(const QString &marker)
{
    for (Memo &m : m_memos) {
        if (m.marker == marker)
            return m;
    }
    m_memos.push_back(Memo{marker, false, 0, -1});
    return m_memos.back();
}
