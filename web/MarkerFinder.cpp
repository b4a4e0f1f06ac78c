#include "MarkerFinder.h"

qsizetype MarkerFinder::indexFrom(QStringView text, const QString &marker, qsizetype from, qsizetype end)
{
    if (marker.isEmpty())
        return -1;
    Memo *memo = nullptr;
    for (Memo &m : m_memos) {
        if (m.marker == marker) {
            memo = &m;
            break;
        }
    }
    if (!memo) {
        m_memos.push_back(Memo{marker, 0, -2});
        memo = &m_memos.back();
    }
    // A memo answers for any later start up to the place it found (or for all, if it found none).
    const bool valid = memo->foundAt != -2 && memo->searchedFrom <= from &&
                       (memo->foundAt == -1 || memo->foundAt >= from);
    if (!valid) {
        memo->searchedFrom = from;
        memo->foundAt = text.indexOf(marker, from);
    }
    if (memo->foundAt < 0 || memo->foundAt + marker.size() > end)
        return -1;
    return memo->foundAt;
}
