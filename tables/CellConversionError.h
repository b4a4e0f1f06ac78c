#pragma once

#include <QString>

#include <stdexcept>

// A text that a number column cannot take.
class CellConversionError : public std::runtime_error
{
public:
    CellConversionError(const QString &columnCaption, const QString &text);

    const QString &columnCaption() const { return m_columnCaption; }
    const QString &text() const { return m_text; }
    // The message as the user sees it.
    QString message() const;

private:
    QString m_columnCaption;
    QString m_text;
};
