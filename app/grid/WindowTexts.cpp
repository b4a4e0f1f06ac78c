/*
 * Finds the window's wording for English texts, each public function fixing the context its text
 * is looked up in.
 */
#include "WindowTexts.h"

#include "Wording.h"

namespace {

QString translated(const char *context, const QString &english)
{
    // The UTF-8 bytes are a temporary that lives until this statement ends, so the pointer holds
    // throughout the call.
    return worded(Wording::Translated, context, english.toUtf8().constData());
}

} // namespace

namespace WindowTexts {

QString ofKinds(const QString &english)
{
    return translated("Kinds", english);
}

QString ofColumn(const ColumnDef &column)
{
    // Form and part are translated separately, then joined: a form "%1 change" with the part
    // "Likes" gives "Likes change" in English.
    if (column.captionForm.isEmpty())
        return ofKinds(column.caption);
    return ofKinds(column.captionForm).arg(ofKinds(column.captionPart));
}

QString ofFileFilters(const QString &english)
{
    return translated("FileFilters", english);
}

QString ofExportFormats(const QString &english)
{
    return translated("ExportFormats", english);
}

QString ofAlertChannels(const QString &english)
{
    return translated("AlertChannels", english);
}

QString ofFilters(const QString &english)
{
    return translated("Filters", english);
}

QString ofChartTypes(const QString &english)
{
    return translated("ChartTypes", english);
}

} // namespace WindowTexts
