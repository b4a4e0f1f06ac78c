/*
 * Builds problems that carry details: each function sets the kind and the fields it is given, and
 * the rest keep their defaults, so line stays 0 unless a caller sets it.
 */
#include "Problem.h"

Problem Problem::connectionFailed(const QString &proxy)
{
    return Problem{.what = What::ConnectionFailed, .proxy = proxy};
}

Problem Problem::notANumber(const QString &column, const QString &text)
{
    return Problem{.what = What::NotANumber, .column = column, .text = text};
}

Problem Problem::cannotRead(const QString &file, const QString &reason)
{
    return Problem{.what = What::CannotRead, .file = file, .reason = reason};
}

Problem Problem::cannotWrite(const QString &file, const QString &reason)
{
    return Problem{.what = What::CannotWrite, .file = file, .reason = reason};
}
