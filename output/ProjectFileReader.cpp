/*
 * Reads a project file line by line without loading it whole. The constructor picks the encoding
 * from a byte-order mark or, without one, from a scan of the whole file. nextLines then pulls
 * lines through takeLine, which calls decodeMore for another chunk whenever the pending text holds
 * no certain line end. A NUL character ends the text early. A read failure sets m_readProblem and
 * ends the input after the text already decoded, so the problem is what tells it from a normal
 * end.
 */
#include "ProjectFileReader.h"

#include "PageDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QUtf8StringView>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype DecodeChunkBytes = 1 << 20;

struct Encoding
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype bomLength = 0;
    bool windows1252 = false;
};

// Where an incomplete character at the end of the bytes starts, or their size.
qsizetype completeLength(QByteArrayView bytes)
{
    // Three bytes back are enough, as a cut four-byte character leaves at most three.
    for (qsizetype back = 1; back <= qMin<qsizetype>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        // The lead byte tells the length. For a tail of E2 82, back is 2 and length 3, so the
        // character is cut and the size minus 2 is returned; for E2 82 AC, back is 3 and nothing
        // is cut.
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// Whether the rest of the device is valid UTF-8, read a chunk at a time: a character cut by a
// chunk's end is checked whole with the next chunk. Nothing when the reading failed.
std::optional<bool> isValidUtf8(QIODevice &device)
{
    constexpr qsizetype longestCut = 3;
    // The extra room lets a full chunk be read behind up to three carried bytes.
    QByteArray chunk(longestCut + DecodeChunkBytes, Qt::Uninitialized);
    qsizetype carried = 0; // the cut character's bytes, moved to the chunk's start
    for (;;) {
        const qint64 got = device.read(chunk.data() + carried, DecodeChunkBytes);
        if (got < 0)
            return std::nullopt;
        const QByteArrayView bytes = QByteArrayView(chunk).first(carried + got);
        // No more bytes will come, so a character still cut here makes the text invalid; with
        // nothing carried, the empty view is valid.
        if (got == 0)
            return QUtf8StringView(bytes).isValidUtf8();
        const qsizetype complete = completeLength(bytes);
        if (!QUtf8StringView(bytes.first(complete)).isValidUtf8())
            return false;
        carried = bytes.size() - complete;
        std::memmove(chunk.data(), chunk.data() + complete, std::size_t(carried));
    }
}

// A byte-order mark picks the encoding; without one, the whole file must be valid UTF-8.
std::optional<Encoding> detectEncoding(QIODevice &device)
{
    // peek does not move the position, so the scan below still sees the file from its first byte.
    const QByteArray start = device.peek(3);
    if (start.startsWith("\xEF\xBB\xBF"))
        return Encoding{QStringConverter::Utf8, 3, false};
    if (start.startsWith("\xFF\xFE"))
        return Encoding{QStringConverter::Utf16LE, 2, false};
    if (start.startsWith("\xFE\xFF"))
        return Encoding{QStringConverter::Utf16BE, 2, false};
    const std::optional<bool> valid = isValidUtf8(device);
    // The scan has used up the device, and decoding must begin again at byte 0.
    if (!valid || !device.seek(0))
        return std::nullopt;
    return Encoding{QStringConverter::Utf8, 0, !*valid};
}

QStringDecoder decoderFor(const Encoding &encoding)
{
    // The mark itself is skipped already; one more at the start is text. Stateful, so a
    // character cut by a chunk's end is decoded whole.
    return QStringDecoder(encoding.encoding, QStringConverter::Flag::ConvertInitialBom);
}

std::unique_ptr<QIODevice> bufferOf(QByteArray bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(std::move(bytes));
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

ProjectFileReader::ProjectFileReader(QByteArray bytes)
    : ProjectFileReader(bufferOf(std::move(bytes)), QString())
{
}

// Members are initialised in the order of their declaration, so m_device must stay declared before
// m_byteCount, which asks it for the size.
ProjectFileReader::ProjectFileReader(std::unique_ptr<QIODevice> device, const QString &fileName)
    : m_device(std::move(device)), m_fileName(fileName), m_byteCount(m_device->size())
{
    const std::optional<Encoding> encoding = detectEncoding(*m_device);
    if (!encoding) {
        failReading();
        return;
    }
    m_device->skip(encoding->bomLength);
    m_offset = encoding->bomLength;
    m_decoder = decoderFor(*encoding);
    m_windows1252 = encoding->windows1252;
    // An empty file, or one holding only a mark, is at its end at once.
    m_ended = m_offset >= m_byteCount;
}

std::optional<ProjectFileReader> ProjectFileReader::open(const QString &fileName,
                                                         std::optional<Problem> &problem)
{
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        problem = Problem::cannotRead(fileName, file->errorString());
        return std::nullopt;
    }
    ProjectFileReader reader(std::move(file), fileName);
    if (reader.m_readProblem) {
        problem = reader.m_readProblem;
        return std::nullopt;
    }
    return reader;
}

void ProjectFileReader::failReading()
{
    m_readProblem = Problem::cannotRead(m_fileName, m_device->errorString());
    m_offset = m_byteCount;
    m_ended = true;
}

void ProjectFileReader::decodeMore()
{
    // Used text is cut off once per chunk; doing it for each line would shift the rest every time.
    m_pending.remove(0, m_pendingAt);
    m_pendingAt = 0;
    m_chunk.resize(DecodeChunkBytes);
    const qint64 got = m_device->read(m_chunk.data(), m_chunk.size());
    if (got < 0) {
        failReading();
        return;
    }
    const QByteArrayView bytes = QByteArrayView(m_chunk).first(got);
    QString text = m_windows1252 ? decodeWindows1252(bytes) : m_decoder.decode(bytes);
    m_offset += got;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) {
        text.truncate(nul);
        // Moving the offset to the size makes the check below end the input, whatever follows the
        // NUL.
        m_offset = m_byteCount;
    }
    m_pending += text;
    if (got == 0 || m_offset >= m_byteCount)
        m_ended = true;
}

bool ProjectFileReader::takeLine(QString &line)
{
    while (true) {
        const QStringView rest = QStringView(m_pending).sliced(m_pendingAt);
        qsizetype end = -1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] == u'\n' || rest[i] == u'\r') {
                end = i;
                break;
            }
        }
        // A CR at the end of the decoded text may be the first half of a CR LF.
        const bool needMore = end < 0 || (rest[end] == u'\r' && end + 1 == rest.size());
        if (needMore && !m_ended) {
            // This changes m_pending, which rest points into, so the loop must take a fresh view
            // before it looks again.
            decodeMore();
            continue;
        }
        if (end < 0) {
            // Text after the last break is a line of its own, but a file that ends with a break
            // gives no extra empty one.
            if (rest.isEmpty())
                return false;
            line = rest.toString();
            m_pendingAt = m_pending.size();
            return true;
        }
        line = rest.first(end).toString();
        qsizetype breakLength = 1;
        // With "a\r\nb" pending, end is 1 and the position moves by 3; after a lone CR or LF it
        // would move by 2.
        if (rest[end] == u'\r' && end + 1 < rest.size() && rest[end + 1] == u'\n')
            breakLength = 2;
        m_pendingAt += end + breakLength;
        return true;
    }
}

QList<ProjectLine> ProjectFileReader::nextLines(int maxLines)
{
    QList<ProjectLine> lines;
    QString line;
    // The line number is raised before use and carries on from one call to the next.
    while (lines.size() < maxLines && takeLine(line))
        lines.append(ProjectLine::split(++m_lineNumber, std::move(line)));
    if (lines.isEmpty()) {
        m_pending.clear();
        m_pendingAt = 0;
    }
    return lines;
}

QStringList ProjectFileReader::splitFields(const QString &line)
{
    return ProjectLine::split(0, line).fields();
}
