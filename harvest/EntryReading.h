#pragma once

#include "MarkupCursor.h"
#include "RunFetcher.h"

#include <QString>
#include <QStringView>

// Reading steps that all four commands share when they work one entry.
namespace EntryReading {

// The entry's detail page URL: the single-quoted link after "href" appended to the
// base URL unchanged. Empty when that URL leaves the base URL's site (staysOnSite).
QString detailUrl(const QString &baseUrl, const QString &entry);

// The entry's detail page (detailUrl), fetched, cut to "cont_l" and narrowed to that
// div's content. A detail URL off the site is not fetched and reads as an empty page.
MarkupCursor detailContent(const QString &baseUrl, const QString &entry, RunFetcher &fetcher);

// "Text of the tag" after cutting to the marker.
QString textOfTagAfter(MarkupCursor swt, QStringView marker);

// A count: cut to the marker, cut to "</", the inner text of the next span,
// trimmed, reduced to its digits.
QString countAfter(MarkupCursor swt, QStringView marker);

// Cut to "href", cut to the double quote; the text up to the next double quote, trimmed.
QString quotedLinkAfterHref(MarkupCursor &swt);

// The count itself when it is a valid signed 64-bit integer (leading zeros kept),
// nothingText otherwise.
QString validCount(const QString &digits);

// Every "&#39;" becomes an apostrophe.
QString withApostrophes(QString text);

// A description or biography: on one line, entities replaced, "&lt;3" dropped and
// the project files' field separator blanked, in this order.
QString cleanFreeText(QString text);

// A pinner's location: apostrophes restored, then on one line. It keeps "&#34;",
// "&lt;3" and "|"; only the biography loses them.
QString cleanLocation(QString text);

// Trimmed of every character up to U+0020 at both ends.
QString trimmed(QStringView text);

} // namespace EntryReading
