#pragma once

#include "LargeMemory.h"

#include <bit>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

// A growable array of trivially copyable values in blocks that double in size: appending never
// moves what is already stored, so a million-row table grows without copying its columns.
template <typename T> class BlockVector
{
public:
    std::size_t size() const { return m_size; }

    T &operator[](std::size_t index) { return at(index); }
    const T &operator[](std::size_t index) const { return const_cast<BlockVector *>(this)->at(index); }

    void push_back(const T &value)
    {
        if (m_size < capacity())
            at(m_size++) = value;
        else
            resize(m_size + 1, value);
    }

    // Grows or shrinks to size; new elements take value.
    void resize(std::size_t size, const T &value = T())
    {
        while (capacity() < size)
            m_blocks.emplace_back(allocateBlock(firstBlockSize << m_blocks.size()));
        for (std::size_t i = m_size; i < size; ++i)
            at(i) = value;
        m_size = size;
        while (!m_blocks.empty() && capacityOf(m_blocks.size() - 1) >= size)
            m_blocks.pop_back();
    }

    // Keeps the elements whose keep flag is set, in order.
    void keepFlagged(const std::vector<char> &keep)
    {
        std::size_t out = 0;
        for (std::size_t i = 0; i < m_size; ++i) {
            if (keep[i])
                at(out++) = at(i);
        }
        resize(out);
    }

    void clear() { resize(0); }

private:
    static constexpr std::size_t firstBlockBits = 12;
    static constexpr std::size_t firstBlockSize = std::size_t(1) << firstBlockBits;

    struct FreeBlock
    {
        void operator()(T *block) const { std::free(block); }
    };

    T &at(std::size_t index)
    {
        const std::size_t shifted = index + firstBlockSize;
        const std::size_t block = static_cast<std::size_t>(std::bit_width(shifted)) - 1 - firstBlockBits;
        return m_blocks[block].get()[shifted - (firstBlockSize << block)];
    }

    // Elements held by the blocks before block number count.
    static std::size_t capacityOf(std::size_t count)
    {
        return firstBlockSize * ((std::size_t(1) << count) - 1);
    }
    std::size_t capacity() const { return capacityOf(m_blocks.size()); }

    static T *allocateBlock(std::size_t elements)
    {
        return static_cast<T *>(LargeMemory::allocate(elements * sizeof(T)));
    }

    std::vector<std::unique_ptr<T, FreeBlock>> m_blocks;
    std::size_t m_size = 0;
};
