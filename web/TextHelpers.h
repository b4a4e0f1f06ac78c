#pragma once

#include <QString>
#include <QStringView>

// The exact string routines that every extraction is built from. Positions are
// 1-based and 0 means "not found", as the harvesters' reading steps count them.

// Lower-cases A-Z only, so positions found in the copy are valid in the original.
QString asciiLower(QStringView s);
// Whether the lower-case needle occurs in text with its A-Z taken as a-z, without a
// lower-cased copy of the whole of a long text.
bool containsAsciiLower(QStringView text, QStringView lowerNeedle);
// Removes every character up to U+0020 at both ends.
QStringView trimControl(QStringView s);
// 1-based position of the first occurrence of sub in s; 0 when absent or sub is empty.
qsizetype Pos(QStringView sub, QStringView s);

qsizetype LastPos(QStringView SubStr, QStringView S);
QString ParseBTags(const QString &s, QStringView tag);
QString ParseITags(const QString &s, QStringView tag);
QString CleanText(QStringView s, QStringView ttype);
QString deletesub(QStringView sub, const QString &s);
QString RemoveNewlines(QString s);
QString ForceExtension(const QString &fullname, QStringView ftype);
// Every dataSeperator ("|") becomes a space, so a text can stand in one field of a
// project-file line.
QString blankDataSeperators(QString text);

// & < > " ' as entities: safe in element content and in quoted attribute values, for
// every page and table the program writes (exports, previews, clipboard HTML).
QString htmlEscaped(QStringView text);

// Offsets of one element found by the balanced walk of ParseBTags, so callers can
// take it without copying. When the text holds no opening tag the walk's result
// starts with a "<" that is not in the text (syntheticOpen) and continues with the
// text's first `length - 1` characters.
struct ElementSpan
{
    qsizetype start = 0;  // index in the text of the element's first character after "<"
    qsizetype length = 0; // length of the result, the leading "<" included
    bool syntheticOpen = false;
};

// The walk over `text`, whose ASCII-lower-cased copy is `lower` (same length).
ElementSpan findElement(QStringView text, QStringView lower, QStringView tag);
// ParseITags over views: the inner text, or the whole text when no element opens.
QStringView innerText(QStringView text, QStringView lower, QStringView tag);
