#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

// Natural, case-insensitive text order: digit runs compare by value ("a9" before "a10"),
// letters by their case-folded form. Equal keys ("File007", "file7") keep their order.
class NaturalOrder
{
public:
    static int compare(QStringView a, QStringView b);

    // The first sixteen units of a text's comparison key, four to a word, so that comparing the
    // words compares the keys that far. No unit is 0, so a shorter key sorts first.
    struct KeyHead
    {
        std::array<std::uint64_t, 4> words{};
        bool goesOn = false; // the key has more units than the head holds

        // Orders as compare() does; texts are compared whole only when both heads are full and equal.
        static int compare(const KeyHead &a, QStringView aText, const KeyHead &b, QStringView bText);
    };
    static KeyHead keyHead(QStringView text);
};
