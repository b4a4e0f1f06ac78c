#pragma once

#include "BlockVector.h"
#include "CellNumber.h"
#include "ColumnDef.h"
#include "TextArena.h"

#include <QString>

#include <cstdint>
#include <vector>

// Typed, columnar cells of one column: numbers in one 8-byte slot a cell, texts as references
// into one arena, and one byte a cell that says what the cell holds. About 9 bytes a cell
// beyond the text.
class CellColumn
{
public:
    CellColumn(const ColumnDef &def);

    // Whether a cell of the column takes the text: any text in a text column; in a number column an
    // empty one, or a number its type holds (a whole number within 64 bits for a Large Int).
    static bool takes(const ColumnDef &column, QStringView text);

    ValueType type() const { return m_type; }
    int size() const { return static_cast<int>(m_holds.size()); }
    bool isNumber() const { return m_type == ValueType::LargeInt || m_type == ValueType::Float; }

    void appendEmpty();
    // False, and the cell as it was, when a number column cannot take the text.
    [[nodiscard]] bool setText(int index, QStringView text);
    // Number columns only; a Large Int column takes whole numbers only and leaves the cell as it
    // was for any other.
    void setNumber(int index, const CellNumber &number);
    QString text(int index) const;
    // Text types: the text in the form it is stored in, Latin-1 or UTF-16, or as UTF-16 with
    // scratch holding a widened copy. Empty for numbers.
    CellText storedText(int index) const;
    QStringView textView(int index, QString &scratch) const { return storedText(index).widened(scratch); }
    bool hasValue(int index) const { return m_holds[static_cast<std::size_t>(index)] != Holds::Nothing; }
    // Numbers only. A Float cell holds a double for a fraction or a number beyond 64 bits, and
    // every other number as an exact whole number.
    bool holdsDouble(int index) const { return m_holds[static_cast<std::size_t>(index)] == Holds::Double; }
    CellNumber exactNumber(int index) const;
    // The nearest double, for formats whose numbers are doubles.
    double number(int index) const { return exactNumber(index).toDouble(); }
    // Cells with a whole number only.
    qint64 integer(int index) const { return m_numbers[static_cast<std::size_t>(index)]; }
    // Keeps the cells whose keep flag is set, in order.
    void compact(const std::vector<char> &keep);
    void clear();

private:
    enum class Holds : std::uint8_t
    {
        Nothing,
        WholeOrText,
        Double
    };

    ValueType m_type;
    int m_decimals;
    BlockVector<Holds> m_holds;
    BlockVector<qint64> m_numbers; // whole numbers, and the bits of doubles
    BlockVector<TextRef> m_texts;  // text types
    TextArena m_arena;
};
