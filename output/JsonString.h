#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// A text as a JSON string, quotes included, the one way this program writes one: `"` and `\`
// escaped, newline, return and tab as \n, \r and \t, the other control characters and a lone half
// of a surrogate pair as \u and four hex digits, everything else as it is. A lone half has no
// UTF-8 form, so only the escape carries it through a UTF-8 file or database.
namespace JsonString {

// Appended to JSON held as UTF-16, as the history builds it a row at a time.
void append(QString &json, QStringView text);
// As UTF-8, as an export writes it.
QByteArray utf8(QStringView text);

// Where the stretch of text from `at` that a JSON string holds as it is ends: at the first quote,
// backslash, control character or lone half of a surrogate pair, or at the end. The history's
// reader (JsonText) takes the same stretches back.
qsizetype endOfPlain(QStringView text, qsizetype at);

} // namespace JsonString
