/*
 * Collects distinct strings, numbered in order of first use, and writes them as an SST record with
 * CONTINUE records where needed, then an EXTSST index into them. Adding has to be finished before
 * appendRecords(), which writes the reference and string counts ahead of the strings.
 */
#include "SharedStringTable.h"

#include "BiffRecord.h"

#include <QSysInfo>

#include <algorithm>

// Keeps the view, not a copy, so the characters must outlive the table. In an empty table, adding
// A, B, A returns 0, 1, 0 and counts three references to two strings.
int SharedStringTable::add(QStringView text)
{
    ++m_references;
    const auto found = m_index.constFind(text);
    if (found != m_index.constEnd())
        return found.value();
    const int index = static_cast<int>(m_strings.size());
    m_strings.push_back(text);
    m_index.insert(text, index);
    return index;
}

// For text that does not last. It is looked up first, so a repeat costs no copy; a new string is
// counted by add(), a repeat here.
int SharedStringTable::addOwned(QStringView text)
{
    const auto found = m_index.constFind(text);
    if (found != m_index.constEnd()) {
        ++m_references;
        return found.value();
    }
    m_owned.push_back(text.toString());
    return add(m_owned.back());
}

void SharedStringTable::appendRecords(QByteArray &stream) const
{
    const int count = uniqueCount();
    // EXTSST points at every dsst-th string, in at most 128 buckets.
    const int perBucket = std::max(8, (count + 127) / 128);
    // With 2000 strings perBucket is 2127 / 128 = 16, which makes 125 buckets; up to 1024 strings
    // it stays 8.
    std::vector<std::pair<quint32, quint16>> buckets;

    BiffRecord record(stream, BiffRecord::Sst);
    record.appendU32(m_references);
    record.appendU32(static_cast<quint32>(count));
    for (int i = 0; i < count; ++i) {
        const QStringView text = m_strings[static_cast<std::size_t>(i)];
        const bool compressed =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
        // The header is two length bytes and the option byte. The check below also leaves room for
        // two characters, so the inner loop never has to restart right after a header.
        const int charSize = compressed ? 1 : 2;
        // A string's header and its first characters never split over two records.
        if (record.dataSize() + 3 + 2 * charSize > BiffRecord::maxDataSize)
            record.restart(BiffRecord::Continue);
        // Done after a possible restart, so the bucket points into the record that holds the
        // string.
        if (i % perBucket == 0)
            buckets.push_back({static_cast<quint32>(stream.size()), static_cast<quint16>(record.offset())});
        record.appendU16(static_cast<quint16>(text.size()));
        record.appendU8(compressed ? 0 : 1);
        qsizetype at = 0;
        while (at < text.size()) {
            qsizetype fits = (BiffRecord::maxDataSize - record.dataSize()) / charSize;
            if (fits < 2) {
                // The rest of the string goes on in a CONTINUE record that repeats the option byte.
                record.restart(BiffRecord::Continue);
                record.appendU8(compressed ? 0 : 1);
                fits = (BiffRecord::maxDataSize - 1) / charSize;
            }
            // If text remains after this part, take is at least 2, so giving back a high surrogate
            // still leaves a character to write and the loop advances.
            qsizetype take = std::min(fits, text.size() - at);
            // Both halves of a surrogate pair stay in one record.
            if (at + take < text.size() && text.at(at + take - 1).isHighSurrogate())
                --take;
            const QStringView part = text.mid(at, take);
            if (compressed) {
                for (const QChar c : part)
                    stream.append(static_cast<char>(c.unicode()));
            } else if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
                stream.append(reinterpret_cast<const char *>(part.utf16()), part.size() * 2);
            } else {
                for (const QChar c : part)
                    record.appendU16(c.unicode());
            }
            at += take;
        }
    }
    record.finish();

    BiffRecord extra(stream, BiffRecord::ExtSst);
    extra.appendU16(static_cast<quint16>(perBucket));
    for (const auto &[position, offset] : buckets) {
        extra.appendU32(position);
        extra.appendU16(offset);
        extra.appendU16(0);
    }
    extra.finish();
}
