#include "ProjectFileWriter.h"

#include "DeviceWriter.h"
#include "ExportFile.h"
#include "Globals.h"
#include "ResultTable.h"
#include "TextHelpers.h"

#include <QIODevice>
#include <QSaveFile>
#include <QStringEncoder>

#include <charconv>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

QList<int> allRecords(const ResultTable &table)
{
    QList<int> records(table.recordCount());
    std::iota(records.begin(), records.end(), 0);
    return records;
}

constexpr qsizetype LinesPerBlock = 4096;
// Room for a block of typical lines, so that a block seldom grows.
constexpr qsizetype BlockBytesReserved = 1 << 20;

// Bytes written straight into the room of a QByteArray, which grows only when a cell might not
// fit: a million rows are nine million cells, and each costs no more than its bytes.
class ByteCursor
{
public:
    // Writes into room, a block written before: its memory is in use already, and fresh memory
    // costs a page fault every few kilobytes.
    explicit ByteCursor(QByteArray room) : m_out(std::move(room))
    {
        m_out.resize(std::max(m_out.capacity(), BlockBytesReserved));
        m_to = m_out.data();
    }

    char *room(qsizetype bytes)
    {
        if (m_out.data() + m_out.size() - m_to < bytes)
            grow(bytes);
        return m_to;
    }
    void advance(char *end) { m_to = end; }
    void put(char byte)
    {
        *room(1) = byte;
        ++m_to;
    }
    QByteArray taken()
    {
        m_out.truncate(m_to - m_out.data());
        return std::move(m_out);
    }

private:
    void grow(qsizetype bytes)
    {
        const qsizetype used = m_to - m_out.data();
        m_out.resize(std::max(2 * m_out.size(), used + bytes));
        m_to = m_out.data() + used;
    }

    QByteArray m_out;
    char *m_to = nullptr;
};

void putUtf8(ByteCursor &out, QStringEncoder &utf8, QStringView text)
{
    out.advance(utf8.appendToBuffer(out.room(utf8.requiredSpace(text.size())), text));
}

// Copies units to bytes while they are plain ASCII, without a line break or a separator; false at
// the first run of 16 that holds another. Each run is checked whole, without an early exit, and the
// pointers do not overlap, so that the compiler checks and copies a run with vector instructions.
template <typename Unit> bool copyPlainAscii(const Unit *__restrict from, qsizetype size, char *__restrict to)
{
    // Compared in the units' own width, which keeps a run of Latin-1 bytes in bytes.
    const auto separator = Unit(vantorel::dataSeperator.front().unicode());
    const auto isOther = [separator](Unit unit) {
        return unsigned(unit >= Unit(0x80)) | unsigned(unit == Unit(u'\r')) | unsigned(unit == Unit(u'\n')) |
               unsigned(unit == separator);
    };
    constexpr qsizetype Run = 16;
    qsizetype at = 0;
    for (; at + Run <= size; at += Run) {
        unsigned others = 0;
        for (qsizetype i = 0; i < Run; ++i) {
            others |= isOther(from[at + i]);
            to[at + i] = char(from[at + i]);
        }
        if (others != 0)
            return false;
    }
    for (; at < size; ++at) {
        if (isOther(from[at]) != 0)
            return false;
        to[at] = char(from[at]);
    }
    return true;
}

// Most cells are plain ASCII, which is its own UTF-8: copied a byte a character, and false
// (with nothing written) for a text that needs the encoder or cleaning.
bool putPlainAscii(ByteCursor &out, const CellText &text)
{
    char *to = out.room(text.size());
    const bool plain =
        text.isUtf16()
            ? copyPlainAscii(text.utf16().utf16(), text.size(), to)
            : copyPlainAscii(reinterpret_cast<const unsigned char *>(text.latin1().data()), text.size(), to);
    if (!plain)
        return false;
    out.advance(to + text.size());
    return true;
}

void putWholeNumber(ByteCursor &out, qint64 value)
{
    constexpr qsizetype mostDigits = 20;
    char *to = out.room(mostDigits);
    out.advance(std::to_chars(to, to + mostDigits, value).ptr);
}

void putCell(ByteCursor &out, QStringEncoder &utf8, const CellColumn &cells, int record)
{
    if (!cells.hasValue(record))
        return;
    if (cells.isNumber()) {
        if (cells.holdsDouble(record))
            putUtf8(out, utf8, cells.text(record));
        else
            putWholeNumber(out, cells.integer(record));
        return;
    }
    const CellText text = cells.storedText(record);
    if (putPlainAscii(out, text))
        return;
    // Line breaks and separators inside a text would split its line or its fields.
    putUtf8(out, utf8, ProjectFileWriter::fieldText(text.toString()));
}

// Encodes every other block of lines, from a first one on, on a thread of its own, at most one
// block ahead of the writer that takes them. Two of them keep both cores encoding while the
// writer only writes, and a save never holds more than a few blocks.
class BlockEncoder
{
public:
    using Encode = std::function<QByteArray(qsizetype block, QByteArray room)>;
    static constexpr qsizetype Lanes = 2;

    BlockEncoder(const Encode &encode, qsizetype first, qsizetype blocks)
        : m_encode(encode), m_blocks(blocks), m_wanted(first), m_thread([this, first] { run(first); })
    {
    }
    ~BlockEncoder()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    QByteArray take(qsizetype block)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this, block] { return m_readyBlock == block; });
        m_readyBlock = -1;
        m_wanted = block + Lanes;
        m_changed.notify_all();
        return std::move(m_ready);
    }
    // A block the writer wrote, whose memory the next block of this lane takes.
    void giveBack(QByteArray lines)
    {
        const std::lock_guard lock(m_mutex);
        m_spare = std::move(lines);
    }

private:
    void run(qsizetype first)
    {
        for (qsizetype block = first; block < m_blocks; block += Lanes) {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(
                    lock, [this, block] { return m_stopping || (m_wanted >= block && m_readyBlock < 0); });
                if (m_stopping)
                    return;
            }
            QByteArray lines = m_encode(block, takeSpare());
            {
                const std::lock_guard lock(m_mutex);
                m_ready = std::move(lines);
                m_readyBlock = block;
            }
            m_changed.notify_all();
        }
    }

    QByteArray takeSpare()
    {
        const std::lock_guard lock(m_mutex);
        return std::move(m_spare);
    }

    const Encode &m_encode;
    const qsizetype m_blocks;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qsizetype m_wanted;          // the next block of this lane the writer will take
    qsizetype m_readyBlock = -1; // the block in m_ready, -1 while none
    QByteArray m_ready;
    QByteArray m_spare;
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once the rest is set
};

} // namespace

QString ProjectFileWriter::line(const QStringList &cells)
{
    QString out;
    for (const QString &cell : cells)
        out += fieldText(cell) + vantorel::dataSeperator;
    return out;
}

QString ProjectFileWriter::fieldText(const QString &cell)
{
    return blankDataSeperators(RemoveNewlines(cell));
}

QStringList ProjectFileWriter::recordCells(const ResultTable &table, int record)
{
    QStringList cells;
    cells.reserve(table.columnCount());
    for (int column = 0; column < table.columnCount(); ++column)
        cells.append(table.cellText(record, column));
    return cells;
}

bool ProjectFileWriter::write(const ResultTable &table, QIODevice &device)
{
    return write(table, allRecords(table), device);
}

bool ProjectFileWriter::write(const ResultTable &table, const QList<int> &records, QIODevice &device,
                              const WriteWatch &watch)
{
    const auto encodeBlock = [&table, &records](qsizetype block, QByteArray room) {
        QStringEncoder utf8(QStringConverter::Utf8);
        ByteCursor out(std::move(room));
        const qsizetype end = std::min(records.size(), (block + 1) * LinesPerBlock);
        for (qsizetype at = block * LinesPerBlock; at < end; ++at) {
            for (const CellColumn &cells : table.cellColumns()) {
                putCell(out, utf8, cells, records.at(at));
                out.put('|');
            }
            out.put('\r');
            out.put('\n');
        }
        return out.taken();
    };
    if (!DeviceWriter::writeAll(device, QByteArrayLiteral("\xEF\xBB\xBF")))
        return false;
    const qsizetype blocks = (records.size() + LinesPerBlock - 1) / LinesPerBlock;
    const BlockEncoder::Encode encode = encodeBlock;
    BlockEncoder lanes[BlockEncoder::Lanes] = {{encode, 0, blocks}, {encode, 1, blocks}};
    for (qsizetype block = 0; block < blocks; ++block) {
        // Progress and Abort once a block; a block is a fraction of a second.
        if (!watch.goOn(block * LinesPerBlock, records.size()))
            return false;
        BlockEncoder &lane = lanes[block % BlockEncoder::Lanes];
        QByteArray lines = lane.take(block);
        if (!DeviceWriter::writeAll(device, lines))
            return false;
        lane.giveBack(std::move(lines));
    }
    return true;
}

std::optional<Problem> ProjectFileWriter::save(const ResultTable &table, const QString &fileName,
                                               const WriteWatch &watch)
{
    return save(table, allRecords(table), fileName, watch);
}

std::optional<Problem> ProjectFileWriter::save(const ResultTable &table, const QList<int> &records,
                                               const QString &fileName, const WriteWatch &watch)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Problem::cannotWrite(fileName, file.errorString());
    if (!write(table, records, file, watch)) {
        std::optional<Problem> problem = watch.stopRequested()
                                             ? Problem::of(Problem::What::Aborted)
                                             : Problem::cannotWrite(fileName, file.errorString());
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return Problem::cannotWrite(fileName, file.errorString());
    return std::nullopt;
}
