#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// A growable array of trivially copyable values in fixed blocks: appending never moves what is
// already stored, so a million-row table grows without copying its columns over and over.
template <typename T> class BlockVector
{
public:
    std::size_t size() const { return m_size; }

    T &operator[](std::size_t index) { return m_blocks[index >> blockBits][index & blockMask]; }
    const T &operator[](std::size_t index) const { return m_blocks[index >> blockBits][index & blockMask]; }

    // Grows or shrinks to size; new elements take value.
    void resize(std::size_t size, const T &value = T())
    {
        while (m_blocks.size() * blockSize < size)
            m_blocks.push_back(std::make_unique_for_overwrite<T[]>(blockSize));
        for (std::size_t i = m_size; i < size; ++i)
            (*this)[i] = value;
        m_size = size;
        m_blocks.resize((size + blockSize - 1) / blockSize);
    }

    // Keeps the elements whose keep flag is set, in order.
    void keepFlagged(const std::vector<char> &keep)
    {
        std::size_t out = 0;
        for (std::size_t i = 0; i < m_size; ++i) {
            if (keep[i])
                (*this)[out++] = (*this)[i];
        }
        resize(out);
    }

    void clear()
    {
        m_blocks.clear();
        m_size = 0;
    }

private:
    static constexpr std::size_t blockBits = 16;
    static constexpr std::size_t blockSize = std::size_t(1) << blockBits;
    static constexpr std::size_t blockMask = blockSize - 1;

    std::vector<std::unique_ptr<T[]>> m_blocks;
    std::size_t m_size = 0;
};
