#pragma once

#include <QCoreApplication>
#include <QString>

// The texts a user reads that the layers below the window make (a kind's captions, a problem's
// words, a chart's titles) are English in the sources, each marked QT_TRANSLATE_NOOP(context,
// text) for lupdate. The command line and the files keep them English; the window alone
// translates them, through the translation its program installed.

// A marked text as it is kept: in English.
inline QString english(const char *text)
{
    return QString::fromUtf8(text);
}

// How a front end words a marked text: the command line as written, the window in its language.
enum class Wording
{
    English,
    Translated
};

// The text in the wording; %n becomes n, in the plural form the language gives it.
inline QString worded(Wording wording, const char *context, const char *text, int n = -1)
{
    if (wording == Wording::Translated)
        return QCoreApplication::translate(context, text, nullptr, n);
    QString words = english(text);
    if (n >= 0)
        words.replace(QStringLiteral("%n"), QString::number(n));
    return words;
}
