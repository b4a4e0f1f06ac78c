/*
 * Turns a page's bytes into text. The charset comes from the header or, failing that, from a meta
 * tag; a missing name, or one Qt does not know, leads to UTF-8 and then Windows-1252. Names are
 * searched in a Latin-1 reading of the bytes, which works before the real charset is known.
 */
#include "PageDecoder.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Windows-1252 0x80..0x9F; the other bytes equal their Latin-1 code points.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QByteArray charsetIn(const QByteArray &text)
{
    static const QRegularExpression charset(u"charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = charset.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

bool isWindows1252Name(const QByteArray &name)
{
    return name == "windows-1252" || name == "cp1252" || name == "iso-8859-1" || name == "latin1" ||
           name == "us-ascii" || name == "ascii" || name == "iso8859-1" || name == "latin-1";
}

QString decodeUtf8OrWindows1252(const QByteArray &body)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(body);
}

QString decodeDeclared(const QByteArray &body, const QByteArray &charset)
{
    if (charset.isEmpty())
        return decodeUtf8OrWindows1252(body);
    // Browsers read Latin-1 labels as Windows-1252, and so do we.
    if (isWindows1252Name(charset))
        return decodeWindows1252(body);
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return decodeUtf8OrWindows1252(body);
    // Malformed bytes under a known declared charset do not lead to the fallback.
    return decoder(body);
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Byte 0x85 picks entry 5, 0x2026, while 0xE9 is outside the range and stays U+00E9.
        d[i] = QChar((b >= 0x80 && b <= 0x9F) ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray declaredCharset(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray fromHeader = charsetIn(contentType);
    if (!fromHeader.isEmpty())
        return fromHeader;
    // Meta tags must stand in the first 1024 bytes of a page.
    static const QRegularExpression meta(u"<meta[^>]*charset[^>]*>"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    // A tag cut off by the 1024-byte limit before its ">" does not match.
    const QRegularExpressionMatch m = meta.match(QString::fromLatin1(body.left(1024)));
    return m.hasMatch() ? charsetIn(m.captured(0).toLatin1()) : QByteArray();
}

QString decodePage(const QByteArray &body, const QByteArray &contentType)
{
    QString text = decodeDeclared(body, declaredCharset(body, contentType));
    // Zeros are removed only after decoding, since in UTF-16 they are half of ordinary letters:
    // "A" is the bytes 41 and 00.
    text.remove(QChar(u'\0'));
    return text;
}
