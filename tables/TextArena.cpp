#include "TextArena.h"

#include "LargeMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Full-size chunks take huge pages: a big table then costs one page fault per two megabytes of
// text instead of one per four kilobytes.
char16_t *allocateChunk(std::size_t chars)
{
    return static_cast<char16_t *>(LargeMemory::allocate(chars * sizeof(char16_t)));
}

} // namespace

void TextArena::FreeChunk::operator()(char16_t *data) const
{
    std::free(data);
}

TextRef TextArena::add(QStringView text)
{
    const std::size_t length = static_cast<std::size_t>(text.size());
    if (length == 0)
        return {};
    if (length > maxLength)
        throw std::length_error("text too long for a table cell");
    if (m_chunks.empty() || m_chunks.back().capacity - m_chunks.back().used < length) {
        if (m_chunks.size() > maxChunk)
            throw std::length_error("too much text for one table column");
        Chunk chunk;
        const std::size_t doublings = std::min<std::size_t>(m_chunks.size(), 8);
        chunk.capacity = std::max(std::min(chunkSize, firstChunkSize << doublings), length);
        chunk.data.reset(allocateChunk(chunk.capacity));
        m_chunks.push_back(std::move(chunk));
    }
    Chunk &chunk = m_chunks.back();
    std::memcpy(chunk.data.get() + chunk.used, text.utf16(), length * sizeof(char16_t));
    const TextRef ref = TextRef::make(m_chunks.size() - 1, chunk.used, length);
    chunk.used += length;
    return ref;
}

QStringView TextArena::view(const TextRef &ref) const
{
    if (ref.length() == 0)
        return {};
    return QStringView(m_chunks[ref.chunk()].data.get() + ref.offset(), static_cast<qsizetype>(ref.length()));
}

void TextArena::compact(BlockVector<TextRef> &refs)
{
    TextArena fresh;
    for (std::size_t i = 0; i < refs.size(); ++i)
        refs[i] = fresh.add(view(refs[i]));
    *this = std::move(fresh);
}

void TextArena::clear()
{
    m_chunks.clear();
    m_garbage = 0;
}
