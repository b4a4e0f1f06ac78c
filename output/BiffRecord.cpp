/*
 * Writes records straight into the caller's byte array, which must outlive the object. Each record
 * opens with a zero length that finish() patches in place, so one must be finished before another
 * starts on the same stream.
 */
#include "BiffRecord.h"

#include <QtEndian>

#include <cstring>

BiffRecord::BiffRecord(QByteArray &stream, Type type) : m_stream(stream)
{
    restart(type);
}

BiffRecord::~BiffRecord()
{
    finish();
}

void BiffRecord::appendU16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_stream.append(bytes, 2);
}

void BiffRecord::appendU32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_stream.append(bytes, 4);
}

void BiffRecord::appendDouble(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    m_stream.append(bytes, 8);
}

void BiffRecord::appendShortString(QStringView text)
{
    // Cut to 255 UTF-16 units, the most the length byte can count.
    const QStringView shown = text.left(255);
    appendU8(static_cast<quint8>(shown.size()));
    appendU8(1);
    for (const QChar c : shown)
        appendU16(c.unicode());
}

void BiffRecord::restart(Type type)
{
    finish();
    m_start = m_stream.size();
    appendU16(type);
    appendU16(0);
}

void BiffRecord::finish()
{
    // A negative m_start means no open record, so a repeated call does nothing.
    if (m_start < 0)
        return;
    qToLittleEndian(static_cast<quint16>(dataSize()), m_stream.data() + m_start + 2);
    m_start = -1;
}
