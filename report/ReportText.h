#pragma once

#include "Report.h"

#include <QList>
#include <QString>

// The report's own words and how its figures read, the same in the HTML and in the PDF.
namespace ReportText {

// "1,234,567.50": a number's text with thousands separators; any other text as it is.
QString grouped(const QString &number);
// "+1,234", "-5", "0": a change, signed and grouped; empty stays empty.
QString signedChange(const QString &number);

// "Popular Pins, from 2027-01-04 to 2027-01-11" (local dates; "on 2027-01-11" for a run alone), with
// the query after the kind when the title is the watch's name.
QString subtitle(const Report &report);
// "ann: A pin about cake": the item's user, then what names it after its user.
QString label(const Report::Item &item);
// "1,000 → 1,500"
QString beforeToNow(const Report::Item &item);
// "+12.50%": a growth, signed; empty stays empty.
QString percent(const QString &growth);

// One headline figure: a key that names it in the HTML, its caption and its value.
struct Figure
{
    QString key;
    QString caption;
    QString value;
};
// Items tracked now, new, gone, stayed (and outside, when the runs went to different depths), the
// biggest riser and the median change.
QList<Figure> headline(const Report &report);

// The footer's lines: the site, each run (id, start, rows), the program and its version.
QStringList footer(const Report &report);
// "run 12 of 2027-01-11 09:00, 10,000 rows" (local time)
QString runLine(const RunSummary &run);

// "Per day of Repins over the 6 runs from 2026-11-30 to 2027-01-04, highest first": what "Rising
// fastest" lists.
QString risingFastestNote(const Report &report);

// What a chart without figures shows instead.
QString nothingToChart(const QString &title);

// The sections' headings.
QString topRisers();
QString newEntrants();
QString byCategory();
QString charts();
QString risingFastest();
QString alerts();
QString headlineHeading();
// The columns of each section's table, in order; the picture and link columns have no caption.
QStringList topRiserColumns(const Report &report);
QStringList newEntrantColumns(const Report &report);
QStringList categoryColumns(const Report &report);
QStringList risingColumns(const Report &report);
QStringList alertColumns();
// What an empty list says instead.
QString noRisers();
QString noNewEntrants();
// The caption of a link to an item's Pinterest page.
QString pinterestLink();

} // namespace ReportText
