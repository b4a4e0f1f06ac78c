#include "CellColumn.h"

#include <bit>

namespace {

bool isBlankAtEdges(QStringView text)
{
    return !text.isEmpty() && (text.front().unicode() <= u' ' || text.back().unicode() <= u' ');
}

// The number a cell of a number column of the type holds for a text without blanks at its edges: a
// whole number within 64 bits, and in a Float column any other finite number too.
std::optional<CellNumber> numberFor(ValueType type, QStringView trimmed)
{
    if (type != ValueType::LargeInt)
        return CellNumber::parse(trimmed);
    const std::optional<qint64> whole = CellNumber::parseWhole(trimmed);
    return whole ? std::optional(CellNumber::fromWhole(*whole)) : std::nullopt;
}

} // namespace

bool CellColumn::takes(const ColumnDef &column, QStringView text)
{
    if (!column.isNumber())
        return true;
    const QStringView trimmed = isBlankAtEdges(text) ? text.trimmed() : text;
    return trimmed.isEmpty() || numberFor(column.type, trimmed).has_value();
}

CellColumn::CellColumn(const ColumnDef &def) : m_type(def.type), m_decimals(def.decimals) {}

void CellColumn::appendEmpty()
{
    m_holds.push_back(Holds::Nothing);
    if (isNumber())
        m_numbers.push_back(0);
    else
        m_texts.push_back(TextRef());
}

bool CellColumn::setText(int index, QStringView text)
{
    const auto at = static_cast<std::size_t>(index);
    if (!isNumber()) {
        m_arena.release(m_texts[at]);
        m_texts[at] = m_arena.add(text);
        m_holds[at] = Holds::WholeOrText;
        if (m_arena.garbage() > (std::size_t(1) << 22))
            m_arena.compact(m_texts);
        return true;
    }
    const QStringView trimmed = isBlankAtEdges(text) ? text.trimmed() : text;
    if (trimmed.isEmpty()) {
        m_holds[at] = Holds::Nothing;
        return true;
    }
    const std::optional<CellNumber> value = numberFor(m_type, trimmed);
    if (!value)
        return false;
    if (value->isWhole()) {
        m_numbers[at] = value->whole();
        m_holds[at] = Holds::WholeOrText;
    } else {
        m_numbers[at] = std::bit_cast<qint64>(value->toDouble());
        m_holds[at] = Holds::Double;
    }
    return true;
}

void CellColumn::setNumber(int index, const CellNumber &number)
{
    Q_ASSERT(isNumber());
    const auto at = static_cast<std::size_t>(index);
    if (number.isWhole()) {
        m_numbers[at] = number.whole();
        m_holds[at] = Holds::WholeOrText;
    } else if (m_type == ValueType::Float) {
        m_numbers[at] = std::bit_cast<qint64>(number.toDouble());
        m_holds[at] = Holds::Double;
    }
}

QString CellColumn::text(int index) const
{
    if (!hasValue(index))
        return QString();
    // Negative decimals give the exact digits; otherwise the value goes through a double, so 2.5
    // with two decimals becomes "2.50".
    if (isNumber())
        return m_decimals < 0 ? exactNumber(index).toString()
                              : QString::number(number(index), 'f', m_decimals);
    return m_arena.view(m_texts[static_cast<std::size_t>(index)]).toString();
}

CellText CellColumn::storedText(int index) const
{
    if (isNumber() || !hasValue(index))
        return {};
    return m_arena.view(m_texts[static_cast<std::size_t>(index)]);
}

CellNumber CellColumn::exactNumber(int index) const
{
    const qint64 slot = m_numbers[static_cast<std::size_t>(index)];
    return holdsDouble(index) ? CellNumber::fromDouble(std::bit_cast<double>(slot))
                              : CellNumber::fromWhole(slot);
}

void CellColumn::compact(const std::vector<char> &keep)
{
    // Must come before keepFlagged, which overwrites the references of dropped cells. In a number
    // column m_texts is empty and the loop does nothing.
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        if (!keep[i])
            m_arena.release(m_texts[i]);
    }
    m_holds.keepFlagged(keep);
    m_numbers.keepFlagged(keep);
    m_texts.keepFlagged(keep);
    if (m_arena.garbage() > (std::size_t(1) << 22))
        m_arena.compact(m_texts);
}

void CellColumn::clear()
{
    m_holds.clear();
    m_numbers.clear();
    m_texts.clear();
    m_arena.clear();
}
