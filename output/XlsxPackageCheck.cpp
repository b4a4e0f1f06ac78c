/*
 * Looks for signs that a zip package was cut short while it was written. problem maps the file and
 * packageProblem walks the zip's central directory, found through the end record; each XML part is
 * unpacked, and its length and closing tag are compared with what the directory and its opening
 * tag promise. An empty result means nothing was found.
 */
#include "XlsxPackageCheck.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype EndRecordSize = 22;
constexpr qsizetype DirectoryEntrySize = 46;
constexpr qsizetype LocalHeaderSize = 30;
constexpr quint32 Zip64Marker = 0xFFFFFFFF;
constexpr qsizetype KeptBytes = 512;

// Does no bounds check: the caller must know that the bytes from at on exist.
quint16 read16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 read32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// The first and last bytes of one unpacked part, and its length.
struct PartEnds
{
    QByteArray head;
    QByteArray tail;
    qint64 size = 0;

    // Called for each unpacked block in turn. head stops growing at 512 bytes, while tail slides:
    // 512 kept bytes and a block of 100 leave the last 412 of the old and the 100 new.
    void add(QByteArrayView bytes)
    {
        size += bytes.size();
        if (head.size() < KeptBytes)
            head.append(bytes.first(std::min(bytes.size(), KeptBytes - head.size())));
        tail.append(bytes.last(std::min(bytes.size(), KeptBytes)));
        tail = tail.right(KeptBytes);
    }
};

std::optional<PartEnds> unpack(QByteArrayView packed, quint16 method)
{
    PartEnds ends;
    if (method == 0) {
        ends.add(packed);
        return ends;
    }
    if (method != Z_DEFLATED)
        return std::nullopt;
    z_stream stream{};
    // Negative window bits mean raw deflate data, since zip entries carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    stream.avail_in = uInt(packed.size());
    char out[64 * 1024];
    int status = Z_OK;
    // Input that ends too soon makes inflate return Z_BUF_ERROR, which ends the loop and fails the
    // test for Z_STREAM_END.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(out);
        stream.avail_out = sizeof out;
        status = inflate(&stream, Z_NO_FLUSH);
        ends.add(QByteArrayView(out, qsizetype(sizeof out - stream.avail_out)));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return ends;
}

// A part ends with the closing tag of the element it opens with (after the declaration).
bool endsWithItsRootElement(const PartEnds &part)
{
    qsizetype at = 0;
    while ((at = part.head.indexOf('<', at)) >= 0 && at + 1 < part.head.size() &&
           (part.head[at + 1] == '?' || part.head[at + 1] == '!'))
        ++at;
    if (at < 0 || at + 1 >= part.head.size())
        return false;
    // The name runs up to the first space, slash or bracket: an opening tag "worksheet" with
    // attributes gives "worksheet".
    qsizetype end = at + 1;
    while (end < part.head.size() && !QByteArrayView(" \t\r\n/>").contains(part.head[end]))
        ++end;
    const QByteArray root = part.head.mid(at + 1, end - at - 1);
    const QByteArray tail = part.tail.trimmed();
    const QByteArray closing = QByteArray("</") + root + '>';
    // A self-closed root is accepted in a small part only; in a longer one "/>" may be the end of
    // an inner element where the text broke off.
    return !root.isEmpty() && (tail.endsWith(closing) || (part.size < KeptBytes && tail.endsWith("/>")));
}

QString packageProblem(QByteArrayView zip)
{
    const QString incomplete = u"the workbook came out incomplete; the disk may be full"_s;
    const qsizetype endRecord =
        zip.size() < EndRecordSize ? -1 : zip.lastIndexOf(QByteArrayView("PK\x05\x06"));
    if (endRecord < 0 || endRecord + EndRecordSize > zip.size())
        return incomplete;
    const quint16 entries = read16(zip, endRecord + 10);
    const quint32 directorySize = read32(zip, endRecord + 12);
    const quint32 directoryStart = read32(zip, endRecord + 16);
    // A package this large is beyond a spreadsheet's rows; nothing to compare it with.
    if (directoryStart == Zip64Marker || directorySize == Zip64Marker)
        return {};
    // Added in 64 bits, as two 32-bit values could wrap round.
    if (qint64(directoryStart) + directorySize > endRecord)
        return incomplete;
    qsizetype at = directoryStart;
    for (int entry = 0; entry < entries; ++entry) {
        if (at + DirectoryEntrySize > endRecord || zip.sliced(at, 4) != QByteArrayView("PK\x01\x02"))
            return incomplete;
        const quint16 method = read16(zip, at + 10);
        const quint32 packedSize = read32(zip, at + 20);
        const quint32 size = read32(zip, at + 24);
        const quint16 nameLength = read16(zip, at + 28);
        // Name, extra field and comment follow the fixed 46 bytes: a 15-character name alone puts
        // the next entry 61 bytes on.
        const qsizetype next =
            at + DirectoryEntrySize + nameLength + read16(zip, at + 30) + read16(zip, at + 32);
        const quint32 local = read32(zip, at + 42);
        if (next > endRecord || qint64(local) + LocalHeaderSize > zip.size())
            return incomplete;
        const QByteArrayView name = zip.sliced(at + DirectoryEntrySize, nameLength);
        // The local header has its own name and extra lengths, which may differ from the
        // directory's.
        const qint64 data =
            qint64(local) + LocalHeaderSize + read16(zip, local + 26) + read16(zip, local + 28);
        if (data + packedSize > zip.size())
            return incomplete;
        if (name.endsWith(".xml") || name.endsWith(".rels")) {
            const auto part = unpack(zip.sliced(data, packedSize), method);
            if (!part || part->size != size || !endsWithItsRootElement(*part))
                return incomplete;
        }
        at = next;
    }
    return {};
}

} // namespace

QString XlsxPackageCheck::problem(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // An empty file cannot be mapped; the empty view fails as incomplete.
    if (file.size() == 0)
        return packageProblem({});
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return packageProblem(file.readAll());
    return packageProblem(QByteArrayView(reinterpret_cast<const char *>(mapped), file.size()));
}
