#pragma once

#include "BlockVector.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

// Where a text lies in an arena.
struct TextRef
{
    std::uint32_t chunk = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// Texts packed into large UTF-16 chunks, so a cell costs a reference and not a string object.
// Overwritten texts stay until compact().
class TextArena
{
public:
    TextRef add(QStringView text);
    QStringView view(const TextRef &ref) const;
    std::size_t garbage() const { return m_garbage; }
    void release(const TextRef &ref) { m_garbage += ref.length; }
    // Copies the referenced texts into a fresh arena and updates the references.
    void compact(BlockVector<TextRef> &refs);
    void clear();

private:
    static constexpr std::size_t chunkSize = std::size_t(1) << 20;

    struct FreeChunk
    {
        void operator()(char16_t *data) const;
    };

    struct Chunk
    {
        std::unique_ptr<char16_t[], FreeChunk> data;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    std::vector<Chunk> m_chunks;
    std::size_t m_garbage = 0;
};
