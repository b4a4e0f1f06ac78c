#pragma once

#include <QStringView>

#include <cstdint>

// Natural, case-insensitive text order: digit runs compare by value ("a9" before "a10"),
// letters by their case-folded form. Equal keys ("File007", "file7") keep their order.
class NaturalOrder
{
public:
    static int compare(QStringView a, QStringView b);
    // Four units of the comparison key from unit 4 * depth on, packed so that comparing the
    // integers compares the keys. Sets exhausted when the key ends within them.
    static std::uint64_t prefix(QStringView text, int depth, bool *exhausted);
};
