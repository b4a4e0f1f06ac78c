/*
 * Buffers output and passes it on once about 1 MiB has gathered. The destructor does not flush, so
 * callers must end with flush() and check its result.
 */
#include "DeviceWriter.h"

#include <QIODevice>

namespace {

constexpr qsizetype blockSize = 1 << 20;

} // namespace

DeviceWriter::DeviceWriter(QIODevice &device) : m_device(device)
{
    // The spare 4096 bytes let a small piece overshoot the block size without reallocating.
    m_buffer.reserve(blockSize + 4096);
}

DeviceWriter::~DeviceWriter() = default;

void DeviceWriter::append(const QByteArray &bytes)
{
    append(bytes.constData(), bytes.size());
}

void DeviceWriter::append(const char *bytes, qsizetype size)
{
    m_buffer.append(bytes, size);
    if (m_buffer.size() >= blockSize)
        flush();
}

void DeviceWriter::appendUtf8(QStringView text)
{
    m_buffer.append(text.toUtf8());
    if (m_buffer.size() >= blockSize)
        flush();
}

bool DeviceWriter::flush()
{
    if (m_ok && !m_buffer.isEmpty())
        m_ok = writeAll(m_device, m_buffer);
    // Cleared even after a failure, so later appends cannot pile up in memory.
    m_buffer.clear();
    return m_ok;
}

bool DeviceWriter::writeAll(QIODevice &device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        // Zero counts as failure too; otherwise the loop might never end.
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}
