#include "SideBySide.h"

#include <thread>

void runSideBySide(const std::function<void()> &first, const std::function<void()> &second)
{
    // Joined when it goes out of scope, also when first throws.
    const std::jthread other(second);
    first();
}

void runSideBySide(std::size_t items, std::size_t twoThreadMinimum, const std::function<void()> &first,
                   const std::function<void()> &second)
{
    if (items >= twoThreadMinimum) {
        runSideBySide(first, second);
        return;
    }
    first();
    second();
}
