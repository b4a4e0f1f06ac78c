#pragma once

#include <QByteArray>
#include <QStringView>

// One record of a BIFF8 stream being written: type, length, then little-endian data. The
// length is filled in when the record is finished.
class BiffRecord
{
public:
    enum Type : quint16
    {
        Number = 0x0203,
        Dimensions = 0x0200,
        Window2 = 0x023E,
        Style = 0x0293,
        Bof = 0x0809,
        Eof = 0x000A,
        Continue = 0x003C,
        Window1 = 0x003D,
        CodePage = 0x0042,
        Font = 0x0031,
        ColInfo = 0x007D,
        BoundSheet = 0x0085,
        Xf = 0x00E0,
        Sst = 0x00FC,
        LabelSst = 0x00FD,
        ExtSst = 0x00FF,
    };
    // Data bytes a record may hold.
    static constexpr int maxDataSize = 8224;

    BiffRecord(QByteArray &stream, Type type);
    ~BiffRecord();

    void appendU8(quint8 value) { m_stream.append(static_cast<char>(value)); }
    void appendU16(quint16 value);
    void appendU32(quint32 value);
    void appendDouble(double value);
    void appendZeros(int count) { m_stream.append(count, '\0'); }
    // A short Unicode string: 8-bit length, option byte, UTF-16 characters.
    void appendShortString(QStringView text);

    qsizetype dataSize() const { return m_stream.size() - m_start - 4; }
    // Position in the record counted from its header.
    qsizetype offset() const { return m_stream.size() - m_start; }
    // Finishes this record and begins the next one.
    void restart(Type type);
    void finish();

private:
    QByteArray &m_stream;
    qsizetype m_start = -1;
};
