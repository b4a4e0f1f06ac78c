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
#include <iterator>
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

// Appends UTF-8 without a temporary per cell: a million rows are nine million cells.
void appendUtf8(QByteArray &out, QStringEncoder &utf8, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + utf8.requiredSpace(text.size()));
    const char *end = utf8.appendToBuffer(out.data() + start, text);
    out.truncate(end - out.constData());
}

bool needsCleaning(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == vantorel::dataSeperator.front())
            return true;
    }
    return false;
}

// Most cells are plain ASCII, which is its own UTF-8: copied a byte a character, and false
// (with out as it was) for a text that needs the encoder or cleaning.
bool appendPlainAscii(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *to = out.data() + start;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80 || unit == u'\r' || unit == u'\n' ||
            unit == vantorel::dataSeperator.front().unicode()) {
            out.truncate(start);
            return false;
        }
        *to++ = char(unit);
    }
    return true;
}

void appendWholeNumber(QByteArray &out, qint64 value)
{
    char digits[24];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, written.ptr - digits);
}

void appendCell(QByteArray &out, QStringEncoder &utf8, const CellColumn &cells, int record)
{
    if (!cells.hasValue(record))
        return;
    if (cells.isNumber()) {
        if (cells.holdsDouble(record))
            appendUtf8(out, utf8, cells.text(record));
        else
            appendWholeNumber(out, cells.integer(record));
        return;
    }
    const QStringView text = cells.textView(record);
    if (appendPlainAscii(out, text))
        return;
    if (needsCleaning(text))
        appendUtf8(out, utf8, blankDataSeperators(RemoveNewlines(text.toString())));
    else
        appendUtf8(out, utf8, text);
}

constexpr qsizetype LinesPerBlock = 4096;
// Room for a block of typical lines, so that a block seldom grows.
constexpr qsizetype BlockBytesReserved = 1 << 20;

// Encodes every other block of lines, from a first one on, on a thread of its own, at most one
// block ahead of the writer that takes them. Two of them keep both cores encoding while the
// writer only writes, and a save never holds more than a few blocks.
class BlockEncoder
{
public:
    using Encode = std::function<QByteArray(qsizetype block)>;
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
            QByteArray lines = m_encode(block);
            {
                const std::lock_guard lock(m_mutex);
                m_ready = std::move(lines);
                m_readyBlock = block;
            }
            m_changed.notify_all();
        }
    }

    const Encode &m_encode;
    const qsizetype m_blocks;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qsizetype m_wanted;          // the next block of this lane the writer will take
    qsizetype m_readyBlock = -1; // the block in m_ready, -1 while none
    QByteArray m_ready;
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once the rest is set
};

} // namespace

QString ProjectFileWriter::line(const QStringList &cells)
{
    QString out;
    for (const QString &cell : cells)
        out += blankDataSeperators(RemoveNewlines(cell)) + vantorel::dataSeperator;
    return out;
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
    const auto encodeBlock = [&table, &records](qsizetype block) {
        QStringEncoder utf8(QStringConverter::Utf8);
        QByteArray out;
        out.reserve(BlockBytesReserved);
        const qsizetype end = std::min(records.size(), (block + 1) * LinesPerBlock);
        for (qsizetype at = block * LinesPerBlock; at < end; ++at) {
            for (const CellColumn &cells : table.cellColumns()) {
                appendCell(out, utf8, cells, records.at(at));
                out += '|';
            }
            out += "\r\n";
        }
        return out;
    };
    if (!DeviceWriter::writeAll(device, QByteArrayLiteral("\xEF\xBB\xBF")))
        return false;
    const qsizetype blocks = (records.size() + LinesPerBlock - 1) / LinesPerBlock;
    const BlockEncoder::Encode encode = encodeBlock;
    BlockEncoder even(encode, 0, blocks);
    BlockEncoder odd(encode, 1, blocks);
    for (qsizetype block = 0; block < blocks; ++block) {
        // Progress and Abort once a block; a block is a fraction of a second.
        if (!watch.goOn(block * LinesPerBlock, records.size()))
            return false;
        const QByteArray lines = (block % 2 == 0 ? even : odd).take(block);
        if (!DeviceWriter::writeAll(device, lines))
            return false;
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
