#pragma once

#include <QString>
#include <QStringView>

// Small text conversions the pages share.
namespace HtmlText {

// Escapes text of unknown origin (a search phrase) for HTML content and attributes.
QString escaped(QStringView text);
// A plain name as the site writes it: "'" becomes "&#39;", nothing else changes.
QString nameMarkup(QStringView name);
// Digits grouped by thousands with commas: 12345678 -> "12,345,678".
QString groupedCount(qint64 value);
// A query value percent-encoded for a link.
QString queryValue(QStringView value);

} // namespace HtmlText
