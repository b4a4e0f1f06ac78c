/*
 * Packs the texts of table cells into chunks and finds them again through eight-byte references.
 * add() picks the narrower form that holds the text, place() reserves room in the last chunk, and
 * view() turns a reference back into a pointer and length. Views point straight into chunk memory,
 * so they end with compact() or clear(), while adding text leaves existing chunks where they are.
 */
#include "TextArena.h"

#include "LargeMemory.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Full-size chunks take huge pages: a big table then costs one page fault per two megabytes of
// text instead of one per four kilobytes.
char *allocateChunk(std::size_t bytes)
{
    return static_cast<char *>(LargeMemory::allocate(bytes));
}

// Both loops go over runs of 16 characters without an early exit, which the compiler turns into
// vector instructions: a million-line load checks and narrows every text.
constexpr qsizetype Run = 16;

bool fitsLatin1(QStringView text)
{
    const char16_t *from = text.utf16();
    // A bit above the low eight in any character survives the OR, so one comparison at the end
    // covers the whole text.
    char16_t all = 0;
    qsizetype at = 0;
    for (; at + Run <= text.size(); at += Run) {
        for (qsizetype i = 0; i < Run; ++i)
            all |= from[at + i];
    }
    for (; at < text.size(); ++at)
        all |= from[at];
    return all < 0x100;
}

void narrowLatin1(QStringView text, char *__restrict to)
{
    const char16_t *__restrict from = text.utf16();
    qsizetype at = 0;
    for (; at + Run <= text.size(); at += Run) {
        for (qsizetype i = 0; i < Run; ++i)
            to[at + i] = char(from[at + i]);
    }
    for (; at < text.size(); ++at)
        to[at] = char(from[at]);
}

} // namespace

QStringView CellText::widened(QString &scratch) const
{
    if (m_utf16)
        return utf16();
    scratch.resize(m_size);
    // Unsigned bytes keep é (0xE9) at 0x00E9; a signed char would widen it to 0xFFE9.
    const auto *from = static_cast<const unsigned char *>(m_data);
    char16_t *to = reinterpret_cast<char16_t *>(scratch.data());
    for (qsizetype i = 0; i < m_size; ++i)
        to[i] = from[i];
    // This view points into scratch and holds only until scratch is changed or destroyed.
    return scratch;
}

std::size_t CellText::hash() const
{
    const qsizetype bytes = m_utf16 ? 2 * m_size : m_size;
    return qHash(QByteArrayView(static_cast<const char *>(m_data), bytes), std::size_t(m_utf16));
}

bool operator==(const CellText &a, const CellText &b)
{
    if (a.m_size != b.m_size || a.m_utf16 != b.m_utf16)
        return false;
    const qsizetype bytes = a.m_utf16 ? 2 * a.m_size : a.m_size;
    // Empty texts may have a null pointer, which memcmp must not be given even for zero bytes.
    return bytes == 0 || std::memcmp(a.m_data, b.m_data, std::size_t(bytes)) == 0;
}

void TextArena::FreeChunk::operator()(char *data) const
{
    // allocateChunk() must therefore return memory that free() accepts.
    std::free(data);
}

TextRef TextArena::add(QStringView text)
{
    const std::size_t length = static_cast<std::size_t>(text.size());
    // An empty text takes no room; its reference has length 0, which view() and compact() check
    // before they look up a chunk.
    if (length == 0)
        return {};
    const bool utf16 = !fitsLatin1(text);
    const auto [ref, to] = place(length, utf16);
    if (utf16)
        std::memcpy(to, text.utf16(), length * sizeof(char16_t));
    else
        narrowLatin1(text, to);
    return ref;
}

std::pair<TextRef, char *> TextArena::place(std::size_t length, bool utf16)
{
    if (length > maxLength)
        throw std::length_error("text too long for a table cell");
    const std::size_t bytes = utf16 ? length * sizeof(char16_t) : length;
    // UTF-16 starts at an even offset.
    const auto startIn = [utf16](const Chunk &chunk) {
        // Rounds up to even: 5 becomes 6, and 6 stays 6.
        return utf16 ? (chunk.used + 1) & ~std::size_t(1) : chunk.used;
    };
    if (m_chunks.empty() || m_chunks.back().capacity < startIn(m_chunks.back()) + bytes) {
        // The new chunk's index equals the current count, and 0x7FFF is the highest that fits 15
        // bits.
        if (m_chunks.size() > maxChunk)
            throw std::length_error("too much text for one table column");
        Chunk chunk;
        // Sizes run 8 KiB, 16 KiB and so on; after eight doublings the ninth chunk reaches 2 MiB,
        // and the cap keeps the shift from growing further.
        const std::size_t doublings = std::min<std::size_t>(m_chunks.size(), 8);
        // A text longer than a chunk has one of its own, with no room left for another.
        chunk.capacity = std::max(std::min(chunkBytes, firstChunkBytes << doublings), bytes);
        chunk.data.reset(allocateChunk(chunk.capacity));
        m_chunks.push_back(std::move(chunk));
    }
    Chunk &chunk = m_chunks.back();
    const std::size_t start = startIn(chunk);
    chunk.used = start + bytes;
    return {TextRef::make(m_chunks.size() - 1, start, utf16, length), chunk.data.get() + start};
}

CellText TextArena::view(const TextRef &ref) const
{
    if (ref.length() == 0)
        return {};
    const char *at = m_chunks[ref.chunk()].data.get() + ref.offset();
    const auto length = static_cast<qsizetype>(ref.length());
    if (ref.isUtf16())
        return CellText(QStringView(reinterpret_cast<const char16_t *>(at), length));
    return CellText(QLatin1StringView(at, length));
}

void TextArena::compact(BlockVector<TextRef> &refs)
{
    // refs must hold every reference still in use, because the old chunks go away at the end and
    // any other reference would then point to the wrong place.
    TextArena fresh;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const TextRef ref = refs[i];
        if (ref.length() == 0)
            continue;
        const std::size_t bytes = ref.isUtf16() ? ref.length() * sizeof(char16_t) : ref.length();
        const auto [moved, to] = fresh.place(ref.length(), ref.isUtf16());
        std::memcpy(to, m_chunks[ref.chunk()].data.get() + ref.offset(), bytes);
        refs[i] = moved;
    }
    *this = std::move(fresh);
}

void TextArena::clear()
{
    m_chunks.clear();
    m_garbage = 0;
}
