#pragma once

#include <QByteArray>
#include <QString>

// Decodes a page body by the charset it declares (Content-Type header first, then
// a meta tag); undeclared bodies are UTF-8 when valid, else Windows-1252, which
// stands in for the ANSI code page. Zero bytes are dropped.
QString decodePage(const QByteArray &body, const QByteArray &contentType);

// Windows-1252, which stands in for the ANSI code page: one character per byte.
QString decodeWindows1252(QByteArrayView bytes);

// The charset named in a Content-Type value or in the body's first meta tags; empty if none.
QByteArray declaredCharset(const QByteArray &body, const QByteArray &contentType);
