#pragma once

#include <cstddef>
#include <cstdlib>
#include <vector>

// Memory for large arrays. Blocks of two megabytes and more are aligned to huge pages and
// offered to the kernel as such: touching them costs one page fault per two megabytes instead
// of one per four kilobytes, and on a million rows those faults are most of a sort's time.
namespace LargeMemory {
constexpr std::size_t hugePageBytes = std::size_t(2) << 20;

// At least bytes, to be given back with std::free; throws std::bad_alloc.
void *allocate(std::size_t bytes);
} // namespace LargeMemory

template <typename T> struct LargeAllocator
{
    using value_type = T;

    LargeAllocator() = default;
    template <typename U> LargeAllocator(const LargeAllocator<U> &) {}

    T *allocate(std::size_t count) { return static_cast<T *>(LargeMemory::allocate(count * sizeof(T))); }
    void deallocate(T *data, std::size_t) { std::free(data); }

    template <typename U> bool operator==(const LargeAllocator<U> &) const { return true; }
};

template <typename T> using LargeVector = std::vector<T, LargeAllocator<T>>;
