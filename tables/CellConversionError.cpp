/*
 * Words the error in one helper, so what() (as UTF-8) and message() say the same.
 */
#include "CellConversionError.h"

using namespace Qt::StringLiterals;

namespace {

QString conversionMessage(const QString &columnCaption, const QString &text)
{
    // Both places are filled in one pass, so a "%2" inside the text is not replaced in turn.
    return u"'%1' is not a valid number for the column \"%2\""_s.arg(text, columnCaption);
}

} // namespace

CellConversionError::CellConversionError(const QString &columnCaption, const QString &text)
    : std::runtime_error(conversionMessage(columnCaption, text).toStdString()),
      m_columnCaption(columnCaption), m_text(text)
{
}

QString CellConversionError::message() const
{
    return conversionMessage(m_columnCaption, m_text);
}
