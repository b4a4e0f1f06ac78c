/*
 * Holds the wording of a report and the way its numbers, dates and labels are written, apart from
 * any markup. Numbers arrive as text and leave as text: grouped() puts in the commas,
 * signedChange() adds the plus sign on top of it, and percent() builds on that. The results are
 * plain text, so a caller that writes HTML has to escape them. The column lists fix an order that
 * the rows built from them must follow.
 */
#include "ReportText.h"

#include "CellNumber.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ReportText {

namespace {

// The day is that of the local time zone, so a run near midnight UTC can show the day before or
// after its UTC date.
QString localDate(const QDateTime &time)
{
    return time.toLocalTime().toString(u"yyyy-MM-dd"_s);
}

} // namespace

QString grouped(const QString &number)
{
    const qsizetype digitsStart = number.startsWith(u'-') || number.startsWith(u'+') ? 1 : 0;
    const qsizetype point = number.indexOf(u'.');
    const qsizetype digitsEnd = point < 0 ? number.size() : point;
    // An empty range is not digits, so "", "12." and ".5" fail the check below and come back
    // unchanged.
    const auto digits = [&number](qsizetype from, qsizetype to) {
        return from < to && std::all_of(number.begin() + from, number.begin() + to,
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Plain decimals only: an exponent or any other text stays as it is.
    if (!digits(digitsStart, digitsEnd) || (point >= 0 && !digits(point + 1, number.size())))
        return number;
    QString shown = number;
    // Commas go in from the right, so an insertion never shifts a position still to come. For
    // "-1234567.5" the digits end at 8, commas go in at 5 and then 2, and the result is
    // "-1,234,567.5". Stopping at digitsStart keeps "-123" from becoming "-,123".
    for (qsizetype at = digitsEnd - 3; at > digitsStart; at -= 3)
        shown.insert(at, u',');
    return shown;
}

QString signedChange(const QString &number)
{
    const std::optional<CellNumber> value = CellNumber::parse(number);
    // The plus is for values above zero: "1234" gives "+1,234", while "0", "-5" and text that does
    // not parse get none.
    return value && *value > CellNumber::fromWhole(0) ? u'+' + grouped(number) : grouped(number);
}

QString subtitle(const Report &report)
{
    QString text = report.kindName;
    // A report titled by its query does not name the query a second time.
    if (report.title != report.query)
        text += u", "_s + report.query;
    const QString period = report.alone() ? u"on "_s + localDate(report.newer.start.started)
                                          : u"from %1 to %2"_s.arg(localDate(report.older.start.started),
                                                                   localDate(report.newer.start.started));
    return text + u", "_s + period;
}

QString label(const Report::Item &item)
{
    const QString user = item.user.simplified();
    const QString name = item.name.simplified();
    // With one of the two empty, user + name is simply the other; with both empty the item's
    // address stands in. With both, "ann" and "Blue  chair" give "ann: Blue chair", since
    // simplified() trims and collapses white space.
    if (user.isEmpty() || name.isEmpty())
        return user.isEmpty() && name.isEmpty() ? item.pinterest : user + name;
    return user + u": "_s + name;
}

QString beforeToNow(const Report::Item &item)
{
    return grouped(item.before) + u" → "_s + grouped(item.now);
}

QString percent(const QString &growth)
{
    // An empty growth stays empty rather than becoming a lone percent sign; "12.5" gives "+12.5%".
    return growth.isEmpty() ? growth : signedChange(growth) + u'%';
}

// The keys are for code, not for readers: ReportHtml writes them into the page and picks its wide
// figure by one of them. The count of items outside the other run's depth appears just when it is
// above zero, and a missing riser or median reads "none".
QList<Figure> headline(const Report &report)
{
    QList<Figure> figures = {
        {u"tracked"_s, u"Items tracked now"_s, grouped(QString::number(report.trackedNow))},
        {u"new"_s, u"New"_s, grouped(QString::number(report.newItems))},
        {u"gone"_s, u"Gone"_s, grouped(QString::number(report.gone))},
        {u"stayed"_s, u"Stayed"_s, grouped(QString::number(report.stayed))},
    };
    if (report.outside > 0)
        figures.append(
            {u"outside"_s, u"Outside the other run's depth"_s, grouped(QString::number(report.outside))});
    figures.append({u"biggest-riser"_s, u"Biggest riser by "_s + report.countCaption,
                    report.biggestRiser
                        ? label(*report.biggestRiser) + u", "_s + signedChange(report.biggestRiser->change) +
                              u" ("_s + beforeToNow(*report.biggestRiser) + u')'
                        : u"none"_s});
    figures.append({u"median-change"_s, u"Median change of "_s + report.countCaption,
                    report.medianChange.isEmpty() ? u"none"_s : signedChange(report.medianChange)});
    return figures;
}

QString runLine(const RunSummary &run)
{
    // The first arg() fills %1 with the id; the two-argument call then fills the lowest markers
    // left, %2 and %3, in one pass.
    return u"run %1 of %2, %3 rows"_s.arg(run.id).arg(
        run.start.started.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s), grouped(QString::number(run.rows)));
}

QStringList footer(const Report &report)
{
    QStringList lines;
    lines.append(u"Site: "_s + report.newer.start.site);
    // The older run's site is named just when it differs from the newer one's.
    if (report.older.start.site != report.newer.start.site)
        lines.append(u"Site of the older run: "_s + report.older.start.site);
    lines.append(u"Report of "_s + runLine(report.newer));
    if (!report.alone())
        lines.append(u"Compared with "_s + runLine(report.older));
    lines.append(u"Written by "_s + report.program.name + u' ' + report.program.version);
    return lines;
}

QString risingFastestNote(const Report &report)
{
    if (report.trendRuns.isEmpty())
        return {};
    // The first and last entries of trendRuns give the two dates, so the list has to run from
    // oldest to newest for the period to read right.
    return u"Per day of %1 over the %2 runs from %3 to %4, highest first"_s.arg(report.countCaption)
        .arg(report.trendRuns.size())
        .arg(localDate(report.trendRuns.constFirst().start.started),
             localDate(report.trendRuns.constLast().start.started));
}

QString nothingToChart(const QString &title)
{
    return title + u": nothing to chart."_s;
}

QString topRisers()
{
    return u"Top risers"_s;
}

QString newEntrants()
{
    return u"New entrants"_s;
}

QString byCategory()
{
    return u"By category"_s;
}

QString charts()
{
    return u"Charts"_s;
}

QString risingFastest()
{
    return u"Rising fastest"_s;
}

QString alerts()
{
    return u"Alerts"_s;
}

QString headlineHeading()
{
    return u"Headline figures"_s;
}

// Captions in the order of the cells in a row; the empty ones head the picture and the link.
// Adding or moving one means changing the row and the number flags in ReportHtml as well.
QStringList topRiserColumns(const Report &report)
{
    return {u"Rank"_s,   QString(),     u"Item"_s,    report.countCaption + u" before → now"_s,
            u"Change"_s, u"Growth %"_s, u"Per day"_s, QString()};
}

QStringList newEntrantColumns(const Report &report)
{
    return {u"Rank"_s, QString(), u"Item"_s, report.countCaption, QString()};
}

QStringList categoryColumns(const Report &report)
{
    return {u"Category"_s, u"Items"_s, report.countCaption + u" change"_s, u"Mean growth %"_s};
}

QStringList risingColumns(const Report &report)
{
    return {QString(), u"Item"_s, report.countCaption + u" run by run"_s, u"Per day"_s, QString()};
}

QStringList alertColumns()
{
    return {u"Alert"_s, QString()};
}

QString noRisers()
{
    return u"No item that stayed rose."_s;
}

QString noNewEntrants()
{
    return u"No item is new."_s;
}

QString pinterestLink()
{
    return u"Pinterest"_s;
}

} // namespace ReportText
