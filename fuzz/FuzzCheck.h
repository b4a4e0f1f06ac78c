#pragma once

#include <QDebug>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A broken promise is a finding: the abort makes libFuzzer keep the input that led to it.
[[noreturn]] inline void fuzzCheckFailed(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

template <typename T>
void fuzzCheckEqual(const T &actual, const T &expected, const char *what, const char *file, int line)
{
    if (actual == expected)
        return;
    qWarning().noquote() << "actual:  " << actual;
    qWarning().noquote() << "expected:" << expected;
    fuzzCheckFailed(what, file, line);
}

#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzzCheckFailed(#condition, __FILE__, __LINE__))
#define FUZZ_CHECK_EQ(actual, expected)                                                                      \
    fuzzCheckEqual((actual), (expected), #actual " == " #expected, __FILE__, __LINE__)

// Input bytes as UTF-16 code units, little-endian; an odd last byte is left out.
inline QString utf16Text(const uint8_t *data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[2 * i] | (data[2 * i + 1] << 8)));
    return text;
}
