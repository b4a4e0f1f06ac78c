#pragma once

#include "BlockVector.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

// Where a text lies in an arena, packed into eight bytes: chunk (15 bits), byte offset in the
// chunk (21 bits), whether it is stored as UTF-16 (1 bit) and length in characters (27 bits).
struct TextRef
{
    std::uint64_t bits = 0;

    static TextRef make(std::size_t chunk, std::size_t offset, bool utf16, std::size_t length)
    {
        return {(std::uint64_t(chunk) << 49) | (std::uint64_t(offset) << 28) | (std::uint64_t(utf16) << 27) |
                std::uint64_t(length)};
    }
    std::size_t chunk() const { return static_cast<std::size_t>(bits >> 49); }
    std::size_t offset() const { return static_cast<std::size_t>((bits >> 28) & 0x1FFFFF); }
    bool isUtf16() const { return ((bits >> 27) & 1) != 0; }
    std::size_t length() const { return static_cast<std::size_t>(bits & 0x7FFFFFF); }
};

// A text as an arena stores it: Latin-1 when every character fits in a byte, UTF-16 otherwise.
// So two equal texts are stored alike.
class CellText
{
public:
    CellText() = default;
    explicit CellText(QLatin1StringView latin1) : m_data(latin1.data()), m_size(latin1.size()) {}
    explicit CellText(QStringView utf16) : m_data(utf16.utf16()), m_size(utf16.size()), m_utf16(true) {}

    bool isUtf16() const { return m_utf16; }
    // Only for the form the text is stored in.
    QLatin1StringView latin1() const { return {static_cast<const char *>(m_data), m_size}; }
    QStringView utf16() const { return {static_cast<const char16_t *>(m_data), m_size}; }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    QString toString() const { return m_utf16 ? utf16().toString() : latin1().toString(); }
    // As UTF-16: a view of the text itself, or of its characters widened into scratch.
    QStringView widened(QString &scratch) const;
    std::size_t hash() const;

    friend bool operator==(const CellText &a, const CellText &b);

private:
    const void *m_data = nullptr;
    qsizetype m_size = 0;
    bool m_utf16 = false;
};

// Texts packed into large chunks, so a cell costs a reference and not a string object, and a
// Latin-1 text (most are plain ASCII) a byte a character. Overwritten texts stay until compact().
class TextArena
{
public:
    TextRef add(QStringView text);
    CellText view(const TextRef &ref) const;
    std::size_t garbage() const { return m_garbage; }
    void release(const TextRef &ref) { m_garbage += ref.length(); }
    // Copies the referenced texts into a fresh arena and updates the references.
    void compact(BlockVector<TextRef> &refs);
    void clear();

private:
    static constexpr std::size_t chunkBytes = std::size_t(1) << 21; // fits the 21-bit offset
    // The first chunks are small and double up to chunkBytes: most tables stay small, and
    // a full-size chunk for each of their columns costs a fresh mapping each time.
    static constexpr std::size_t maxLength = (std::size_t(1) << 27) - 1;
    static constexpr std::size_t maxChunk = 0x7FFF;
    static constexpr std::size_t firstChunkBytes = std::size_t(1) << 13;

    struct FreeChunk
    {
        void operator()(char *data) const;
    };

    struct Chunk
    {
        std::unique_ptr<char[], FreeChunk> data;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    // Room for length characters in the given form; the reference and where to write them.
    std::pair<TextRef, char *> place(std::size_t length, bool utf16);

    std::vector<Chunk> m_chunks;
    std::size_t m_garbage = 0;
};
