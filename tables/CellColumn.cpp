#include "CellColumn.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr double largestExactInteger = 9007199254740992.0; // 2^53

QString plainDecimal(double value)
{
    if (value == std::trunc(value) && std::fabs(value) <= largestExactInteger)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// The common case of harvested counts: an optional sign and up to 18 ASCII digits.
bool parseWholeNumber(QStringView text, qint64 *value)
{
    qsizetype pos = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        ++pos;
    const qsizetype digits = text.size() - pos;
    if (digits < 1 || digits > 18)
        return false;
    qint64 result = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        if (c < u'0' || c > u'9')
            return false;
        result = result * 10 + (c - u'0');
    }
    *value = negative ? -result : result;
    return true;
}

bool isBlankAtEdges(QStringView text)
{
    return !text.isEmpty() && (text.front().unicode() <= u' ' || text.back().unicode() <= u' ');
}

} // namespace

CellColumn::CellColumn(const ColumnDef &def) : m_type(def.type) {}

void CellColumn::appendEmpty()
{
    const std::size_t newSize = m_set.size() + 1;
    m_set.resize(newSize, 0);
    if (m_type == ValueType::LargeInt)
        m_integers.resize(newSize, 0);
    else if (m_type == ValueType::Float)
        m_doubles.resize(newSize, 0.0);
    else
        m_texts.resize(newSize);
}

bool CellColumn::setText(int index, QStringView text)
{
    const auto at = static_cast<std::size_t>(index);
    if (!isNumber()) {
        m_arena.release(m_texts[at]);
        m_texts[at] = m_arena.add(text);
        m_set[at] = 1;
        if (m_arena.garbage() > (std::size_t(1) << 22))
            m_arena.compact(m_texts);
        return true;
    }
    const QStringView trimmed = isBlankAtEdges(text) ? text.trimmed() : text;
    if (trimmed.isEmpty()) {
        m_set[at] = 0;
        return true;
    }
    qint64 whole = 0;
    const bool isWhole = parseWholeNumber(trimmed, &whole);
    bool ok = isWhole;
    if (m_type == ValueType::LargeInt) {
        const qint64 value = isWhole ? whole : trimmed.toLongLong(&ok, 10);
        if (!ok)
            return false;
        m_integers[at] = value;
    } else {
        const double value = isWhole ? static_cast<double>(whole) : trimmed.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        m_doubles[at] = value;
    }
    m_set[at] = 1;
    return true;
}

QString CellColumn::text(int index) const
{
    if (!hasValue(index))
        return QString();
    const auto at = static_cast<std::size_t>(index);
    switch (m_type) {
    case ValueType::LargeInt:
        return QString::number(m_integers[at]);
    case ValueType::Float:
        return plainDecimal(m_doubles[at]);
    default:
        return m_arena.view(m_texts[at]).toString();
    }
}

QStringView CellColumn::textView(int index) const
{
    if (isNumber() || !hasValue(index))
        return {};
    return m_arena.view(m_texts[static_cast<std::size_t>(index)]);
}

double CellColumn::number(int index) const
{
    const auto at = static_cast<std::size_t>(index);
    return m_type == ValueType::LargeInt ? static_cast<double>(m_integers[at]) : m_doubles[at];
}

void CellColumn::compact(const std::vector<char> &keep)
{
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        if (!keep[i])
            m_arena.release(m_texts[i]);
    }
    m_set.keepFlagged(keep);
    m_integers.keepFlagged(keep);
    m_doubles.keepFlagged(keep);
    m_texts.keepFlagged(keep);
    if (m_arena.garbage() > (std::size_t(1) << 22))
        m_arena.compact(m_texts);
}

void CellColumn::clear()
{
    m_set.clear();
    m_integers.clear();
    m_doubles.clear();
    m_texts.clear();
    m_arena.clear();
}
