/*
 * Stores one fault set per prefix and merges the matching ones, field by field, into a copy for
 * each request. One mutex covers edits and lookups, so a lookup never sees a half-made edit.
 */
#include "FaultTable.h"

namespace {

template <typename T> void overlay(T &into, const T &from)
{
    // A default value counts as unset: 500 on "/pin/" still applies to "/pin/7/" when that prefix
    // says 0.
    if (from != T{})
        into = from;
}

} // namespace

void FaultTable::change(const QString &targetPrefix, const std::function<void(FaultSet &)> &edit)
{
    const std::lock_guard lock(m_mutex);
    // Creates an empty set for a new prefix. The edit runs under the lock, so it must not call
    // back into this table.
    edit(m_byPrefix[targetPrefix]);
}

FaultSet FaultTable::faultsFor(QStringView target) const
{
    const std::lock_guard lock(m_mutex);
    FaultSet merged;
    // Map order puts a prefix before every longer text that extends it.
    for (auto it = m_byPrefix.cbegin(); it != m_byPrefix.cend(); ++it) {
        if (!target.startsWith(it.key()))
            continue;
        const FaultSet &f = it.value();
        overlay(merged.errorStatus, f.errorStatus);
        overlay(merged.redirectHops, f.redirectHops);
        overlay(merged.dropConnection, f.dropConnection);
        overlay(merged.stallMs, f.stallMs);
        overlay(merged.oversizedBytes, f.oversizedBytes);
        overlay(merged.zeroBytes, f.zeroBytes);
        overlay(merged.emptyBody, f.emptyBody);
    }
    return merged;
}

void FaultTable::clear()
{
    const std::lock_guard lock(m_mutex);
    m_byPrefix.clear();
}
