#include "TextArena.h"

#include <algorithm>
#include <cstring>

TextRef TextArena::add(QStringView text)
{
    const std::size_t length = static_cast<std::size_t>(text.size());
    if (length == 0)
        return {};
    if (m_chunks.empty() || m_chunks.back().capacity - m_chunks.back().used < length) {
        Chunk chunk;
        chunk.capacity = std::max(chunkSize, length);
        chunk.data = std::make_unique_for_overwrite<char16_t[]>(chunk.capacity);
        m_chunks.push_back(std::move(chunk));
    }
    Chunk &chunk = m_chunks.back();
    std::memcpy(chunk.data.get() + chunk.used, text.utf16(), length * sizeof(char16_t));
    const TextRef ref{static_cast<std::uint32_t>(m_chunks.size() - 1), static_cast<std::uint32_t>(chunk.used),
                      static_cast<std::uint32_t>(length)};
    chunk.used += length;
    return ref;
}

QStringView TextArena::view(const TextRef &ref) const
{
    if (ref.length == 0)
        return {};
    return QStringView(m_chunks[ref.chunk].data.get() + ref.offset, static_cast<qsizetype>(ref.length));
}

void TextArena::compact(std::vector<TextRef> &refs)
{
    TextArena fresh;
    for (TextRef &ref : refs)
        ref = fresh.add(view(ref));
    *this = std::move(fresh);
}

void TextArena::clear()
{
    m_chunks.clear();
    m_garbage = 0;
}
