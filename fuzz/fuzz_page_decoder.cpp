// The page decoder on arbitrary bytes and charset labels. Input: a length byte (its
// high bit: the label is the whole Content-Type value, else it follows "charset="),
// the label, then the body.
#include "FuzzCheck.h"
#include "PageDecoder.h"

#include <QUtf8StringView>

using namespace Qt::StringLiterals;

namespace {

bool isWindows1252Name(const QByteArray &name)
{
    static const QList<QByteArray> names = {"windows-1252", "cp1252", "iso-8859-1", "latin1",
                                            "us-ascii",     "ascii",  "iso8859-1",  "latin-1"};
    return names.contains(name);
}

QString withoutNul(QString text)
{
    return text.remove(QChar(u'\0'));
}

// A valid UTF-8 body comes out as the same characters, zero bytes and a byte-order
// mark at its very start aside.
void checkSameUtf8(const QString &text, QByteArray body)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    body.replace('\0', QByteArray());
    FUZZ_CHECK(text.toUtf8() == body);
}

void checkWindows1252(QByteArrayView body)
{
    const QString text = decodeWindows1252(body);
    FUZZ_CHECK_EQ(text.size(), body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const auto b = static_cast<unsigned char>(body[i]);
        const char16_t c = text[i].unicode();
        if (b < 0x80 || b > 0x9F)
            FUZZ_CHECK(c == b);
        else
            FUZZ_CHECK(c >= 0x80 && !QChar::isSurrogate(c));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t labelLength = std::min<size_t>(data[0] & 0x3F, size - 1);
    const QByteArray label(reinterpret_cast<const char *>(data + 1), qsizetype(labelLength));
    const QByteArray body(reinterpret_cast<const char *>(data + 1 + labelLength),
                          qsizetype(size - 1 - labelLength));
    const QByteArray contentType = (data[0] & 0x80) ? label : "text/html; charset=" + label;

    checkWindows1252(body);
    const QString text = decodePage(body, contentType);
    FUZZ_CHECK(!text.contains(QChar(u'\0')));

    const QByteArray charset = declaredCharset(body, contentType);
    for (const char c : charset)
        FUZZ_CHECK((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == ':' ||
                   c == '-');
    const bool validUtf8 = QUtf8StringView(body).isValidUtf8();
    if (charset.isEmpty()) {
        if (validUtf8)
            checkSameUtf8(text, body);
        else
            FUZZ_CHECK_EQ(text, withoutNul(decodeWindows1252(body)));
    } else if (isWindows1252Name(charset)) {
        FUZZ_CHECK_EQ(text, withoutNul(decodeWindows1252(body)));
    } else if ((charset == "utf-8" || charset == "utf8") && validUtf8) {
        checkSameUtf8(text, body);
    }
    return 0;
}
