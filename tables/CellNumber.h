#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// The value of a number cell: a whole number held exactly in 64 bits, or else a double (a
// fraction, or a number beyond 64 bits). Held as a whole part and a rest, so that ordering the
// pairs orders the values exactly across both forms: a whole number's rest is 0, a double's rest
// its fractional part, and a double beyond 64 bits is its own rest beside the largest or smallest
// whole part.
class CellNumber
{
public:
    static CellNumber fromWhole(qint64 value) { return CellNumber(value, 0.0); }
    // A finite double; a whole one within 64 bits becomes that whole number.
    static CellNumber fromDouble(double value);
    // Whole numbers exactly, other finite numbers as doubles; nothing for any other text.
    static std::optional<CellNumber> parse(QStringView text);
    // An optional sign and decimal digits within 64 bits.
    static std::optional<qint64> parseWhole(QStringView text);

    bool isWhole() const { return m_rest == 0.0; }
    // Whole numbers only.
    qint64 whole() const { return m_wholePart; }
    // Exact for doubles and for whole numbers up to 2^53, else the nearest double.
    double toDouble() const;
    // Plain decimal digits: whole numbers exactly, doubles in their shortest form.
    QString toString() const;

    std::partial_ordering operator<=>(const CellNumber &) const = default;
    bool operator==(const CellNumber &) const = default;

private:
    CellNumber(qint64 wholePart, double rest) : m_wholePart(wholePart), m_rest(rest) {}

    qint64 m_wholePart = 0;
    double m_rest = 0.0;
};
