#include "CellNumber.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

constexpr double twoTo63 = 9223372036854775808.0;

// The common case of harvested counts, without the library's general parser: an optional sign
// and up to 18 ASCII digits, which cannot overflow.
bool parseShortWholeNumber(QStringView text, qint64 *value)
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

} // namespace

CellNumber CellNumber::fromDouble(double value)
{
    if (value >= twoTo63)
        return CellNumber(std::numeric_limits<qint64>::max(), value);
    if (value < -twoTo63)
        return CellNumber(std::numeric_limits<qint64>::min(), value);
    // Both parts are exact: the whole part is a double within 64 bits, and taking it away
    // leaves a representable rest.
    const double wholePart = std::trunc(value);
    return CellNumber(static_cast<qint64>(wholePart), value - wholePart);
}

std::optional<qint64> CellNumber::parseWhole(QStringView text)
{
    qint64 value = 0;
    if (parseShortWholeNumber(text, &value))
        return value;
    bool ok = false;
    value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<CellNumber> CellNumber::parse(QStringView text)
{
    if (const std::optional<qint64> whole = parseWhole(text))
        return fromWhole(*whole);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "inf" and "nan" parse as doubles but are no numbers of a cell.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return fromDouble(value);
}

double CellNumber::toDouble() const
{
    // Only a double beyond 64 bits has a rest of 1 or more, and it is the whole value.
    if (std::fabs(m_rest) >= 1.0)
        return m_rest;
    return static_cast<double>(m_wholePart) + m_rest;
}

QString CellNumber::toString() const
{
    if (isWhole())
        return QString::number(m_wholePart);
    return QString::number(toDouble(), 'f', QLocale::FloatingPointShortest);
}
