/*
 * Reads a dotted version from the start of a text and orders two of them number by number. parse
 * cuts out the run with leadingRun and fills the list of numbers that the comparison walks.
 */
#include "VersionNumber.h"

#include "TextHelpers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString VersionNumber::leadingRun(const QString &text)
{
    const QStringView trimmed = trimControl(text);
    qsizetype end = 0;
    while (end < trimmed.size() && (trimmed[end] == u'.' || (trimmed[end] >= u'0' && trimmed[end] <= u'9')))
        ++end;
    return trimmed.left(end).toString();
}

std::optional<VersionNumber> VersionNumber::parse(const QString &text)
{
    VersionNumber version;
    version.m_text = leadingRun(text);
    if (version.m_text.isEmpty())
        return std::nullopt;
    // "1..2" splits into "1", "" and "2"; the empty part fails to convert, which rejects the whole
    // text. A trailing dot does the same.
    for (const QString &part : version.m_text.split(u'.')) {
        bool ok = false;
        const uint number = part.toUInt(&ok);
        if (!ok)
            return std::nullopt;
        version.m_numbers.append(number);
    }
    return version;
}

std::strong_ordering VersionNumber::operator<=>(const VersionNumber &other) const
{
    const qsizetype count = std::max(m_numbers.size(), other.m_numbers.size());
    for (qsizetype i = 0; i < count; ++i) {
        // value gives 0 past the end of the list, so 1.0 equals 1.0.0.
        const quint32 mine = m_numbers.value(i);
        const quint32 theirs = other.m_numbers.value(i);
        if (mine != theirs)
            return mine <=> theirs;
    }
    return std::strong_ordering::equal;
}
