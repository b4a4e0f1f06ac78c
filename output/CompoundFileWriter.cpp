/*
 * Lays the file out as a header followed by 512-byte sectors: the padded stream, one directory
 * sector, the allocation table (FAT), then the sectors that list further FAT sectors (DIFAT).
 * Sizes and sector numbers are settled before anything is built, because the header, directory and
 * tables refer to each other by number. The parts then go to the device in that same order, the
 * stream directly from the caller's array.
 */
#include "CompoundFileWriter.h"

#include "DeviceWriter.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace {

constexpr quint32 sectorSize = 512;
constexpr quint32 entriesPerSector = sectorSize / 4;
constexpr quint32 headerFatEntries = 109;
constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr quint32 difatSector = 0xFFFFFFFC;
constexpr quint32 noStream = 0xFFFFFFFF;
// Smaller streams would go to the mini stream; the workbook is padded up to this size instead.
constexpr qsizetype miniStreamCutoff = 4096;

void put16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// Builds one 128-byte entry. The name is cut to 31 UTF-16 units to leave room for its terminator,
// and the stored length counts bytes including it: "Workbook" gives (8 + 1) * 2 = 18.
QByteArray directoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray entry(128, '\0');
    for (qsizetype i = 0; i < name.size() && i < 31; ++i)
        put16(entry, i * 2, name.at(i).unicode());
    put16(entry, 64, static_cast<quint16>((std::min<qsizetype>(name.size(), 31) + 1) * 2));
    entry[66] = static_cast<char>(type);
    entry[67] = 1; // black
    put32(entry, 68, noStream);
    put32(entry, 72, noStream);
    put32(entry, 76, child);
    put32(entry, 116, start);
    put32(entry, 120, size);
    return entry;
}

QByteArray unusedEntry()
{
    QByteArray entry(128, '\0');
    put32(entry, 68, noStream);
    put32(entry, 72, noStream);
    put32(entry, 76, noStream);
    return entry;
}

} // namespace

bool CompoundFileWriter::write(QIODevice &device, const QString &streamName, const QByteArray &stream)
{
    const quint32 streamSize = static_cast<quint32>(std::max(stream.size(), miniStreamCutoff));
    // A 100-byte stream counts as 4096 bytes and takes 8 sectors; a 10000-byte one takes 20,
    // rounded up from 19.5.
    const quint32 streamSectors = (streamSize + sectorSize - 1) / sectorSize;
    // The allocation table covers itself and the sectors that list it.
    quint32 fatSectors = 1;
    quint32 difatSectors = 0;
    // Adding table sectors can itself call for more table, so the counts are recomputed until they
    // hold. With 127 stream sectors, 127 + 1 + 1 = 129 entries need 2 FAT sectors, and the next
    // pass confirms 2 for 130.
    for (;;) {
        const quint32 sectors = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 neededFat = (sectors + entriesPerSector - 1) / entriesPerSector;
        // The last entry of a DIFAT sector is the link to the next one, leaving 127: 110 FAT
        // sectors need 1, 237 need 2.
        const quint32 neededDifat =
            neededFat > headerFatEntries
                ? (neededFat - headerFatEntries + entriesPerSector - 2) / (entriesPerSector - 1)
                : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }
    const quint32 directorySector = streamSectors;
    const quint32 firstFatSector = directorySector + 1;
    const quint32 firstDifatSector = firstFatSector + fatSectors;

    QByteArray header(sectorSize, '\0');
    static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    std::memcpy(header.data(), signature, 8);
    put16(header, 24, 0x003E); // minor version
    put16(header, 26, 0x0003); // major version
    put16(header, 28, 0xFFFE); // little-endian
    put16(header, 30, 9);      // 512-byte sectors
    put16(header, 32, 6);      // 64-byte mini sectors
    put32(header, 44, fatSectors);
    put32(header, 48, directorySector);
    put32(header, 56, static_cast<quint32>(miniStreamCutoff));
    put32(header, 60, endOfChain); // no mini allocation table
    put32(header, 64, 0);
    put32(header, 68, difatSectors > 0 ? firstDifatSector : endOfChain);
    put32(header, 72, difatSectors);
    for (quint32 i = 0; i < headerFatEntries; ++i)
        put32(header, 76 + i * 4, i < fatSectors ? firstFatSector + i : freeSector);

    QByteArray directory;
    // The root's child is entry 1, the stream, which starts at sector 0. Four 128-byte entries
    // fill the single directory sector.
    directory += directoryEntry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    directory += directoryEntry(streamName, 2, noStream, 0, streamSize);
    directory += unusedEntry();
    directory += unusedEntry();

    QByteArray fat(static_cast<qsizetype>(fatSectors) * sectorSize, '\0');
    const quint32 fatEntries = fatSectors * entriesPerSector;
    for (quint32 sector = 0; sector < fatEntries; ++sector) {
        // The tests follow the sector order, so each branch relies on the earlier ones having
        // failed. Entries past the last used sector stay free.
        quint32 next = freeSector;
        if (sector < streamSectors)
            next = sector + 1 == streamSectors ? endOfChain : sector + 1;
        else if (sector == directorySector)
            next = endOfChain;
        else if (sector < firstDifatSector)
            next = fatSector;
        else if (sector < firstDifatSector + difatSectors)
            next = difatSector;
        put32(fat, sector * 4, next);
    }

    QByteArray difat(static_cast<qsizetype>(difatSectors) * sectorSize, '\0');
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 i = 0; i < entriesPerSector - 1; ++i) {
            // The header already lists the first 109 FAT sectors, so d = 0, i = 0 gives index 109.
            const quint32 fatIndex = headerFatEntries + d * (entriesPerSector - 1) + i;
            put32(difat, d * sectorSize + i * 4,
                  fatIndex < fatSectors ? firstFatSector + fatIndex : freeSector);
        }
        put32(difat, d * sectorSize + (entriesPerSector - 1) * 4,
              d + 1 < difatSectors ? firstDifatSector + d + 1 : endOfChain);
    }

    const qsizetype padding = static_cast<qsizetype>(streamSectors) * sectorSize - stream.size();
    // This order must match the sector numbers computed above; the first failed write skips the
    // rest.
    return DeviceWriter::writeAll(device, header) && DeviceWriter::writeAll(device, stream) &&
           DeviceWriter::writeAll(device, QByteArray(padding, '\0')) &&
           DeviceWriter::writeAll(device, directory) && DeviceWriter::writeAll(device, fat) &&
           DeviceWriter::writeAll(device, difat);
}
