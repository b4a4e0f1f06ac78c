#pragma once

#include "BlockVector.h"
#include "ColumnDef.h"
#include "TextArena.h"

#include <QString>

#include <cstdint>
#include <vector>

// Typed, columnar cells of one column: numbers in plain vectors with a bitmap of set cells,
// texts as references into one arena. About 9 bytes a cell beyond the text.
class CellColumn
{
public:
    CellColumn(const ColumnDef &def);

    ValueType type() const { return m_type; }
    bool isNumber() const { return m_type == ValueType::LargeInt || m_type == ValueType::Float; }

    void appendEmpty();
    // False, and the cell as it was, when a number column cannot take the text.
    [[nodiscard]] bool setText(int index, QStringView text);
    QString text(int index) const;
    QStringView textView(int index) const;
    bool hasValue(int index) const { return m_set[static_cast<size_t>(index)] != 0; }
    // Numbers only.
    double number(int index) const;
    qint64 integer(int index) const { return m_integers[static_cast<size_t>(index)]; }
    // Keeps the cells whose keep flag is set, in order.
    void compact(const std::vector<char> &keep);
    void clear();

private:
    ValueType m_type;
    BlockVector<std::uint8_t> m_set;
    BlockVector<qint64> m_integers; // LargeInt
    BlockVector<double> m_doubles;  // Float
    BlockVector<TextRef> m_texts;   // text types
    TextArena m_arena;
};
