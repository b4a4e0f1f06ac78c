#pragma once

#include "BlockVector.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

// Where a text lies in an arena, packed into eight bytes: chunk (16 bits), offset in the
// chunk (20 bits) and length (28 bits).
struct TextRef
{
    std::uint64_t bits = 0;

    static TextRef make(std::size_t chunk, std::size_t offset, std::size_t length)
    {
        return {(std::uint64_t(chunk) << 48) | (std::uint64_t(offset) << 28) | std::uint64_t(length)};
    }
    std::size_t chunk() const { return static_cast<std::size_t>(bits >> 48); }
    std::size_t offset() const { return static_cast<std::size_t>((bits >> 28) & 0xFFFFF); }
    std::size_t length() const { return static_cast<std::size_t>(bits & 0xFFFFFFF); }
};

// Texts packed into large UTF-16 chunks, so a cell costs a reference and not a string object.
// Overwritten texts stay until compact().
class TextArena
{
public:
    TextRef add(QStringView text);
    QStringView view(const TextRef &ref) const;
    std::size_t garbage() const { return m_garbage; }
    void release(const TextRef &ref) { m_garbage += ref.length(); }
    // Copies the referenced texts into a fresh arena and updates the references.
    void compact(BlockVector<TextRef> &refs);
    void clear();

private:
    static constexpr std::size_t chunkSize = std::size_t(1) << 20; // fits the 20-bit offset
    // The first chunks are small and double up to chunkSize: most tables stay small, and
    // a full-size chunk for each of their columns costs a fresh mapping each time.
    static constexpr std::size_t maxLength = (std::size_t(1) << 28) - 1;
    static constexpr std::size_t maxChunk = 0xFFFF;
    static constexpr std::size_t firstChunkSize = std::size_t(1) << 12;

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
