#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

class QIODevice;

// Collects small pieces and hands them to the device in large blocks; remembers a failed write.
class DeviceWriter
{
public:
    explicit DeviceWriter(QIODevice &device);
    ~DeviceWriter();

    void append(const QByteArray &bytes);
    void append(const char *bytes, qsizetype size);
    void append(char byte) { append(&byte, 1); }
    void appendUtf8(QStringView text);
    // False once the device took not all of what it was given.
    bool flush();
    bool ok() const { return m_ok; }

    // Writes on after a short write, as a file takes what fits below a size limit and only
    // the next write fails with the reason (EFBIG, ENOSPC) in the device's error string.
    static bool writeAll(QIODevice &device, QByteArrayView bytes);

private:
    QIODevice &m_device;
    QByteArray m_buffer;
    bool m_ok = true;
};
