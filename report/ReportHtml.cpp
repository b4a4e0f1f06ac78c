/*
 * Builds a Report and its pictures into one HTML document and writes it to disk. page() writes the
 * head and then joins one string per section in reading order; the section builders loop over a
 * list of the report, turn its entries into cells and rows, and pass these through table() and
 * section(). Wording and number formats come from ReportText and drawings from ReportDrawing,
 * which leaves the markup to this code. The helpers differ in who escapes: cell(), empty() and the
 * headings take plain text, while element() and the content of section() take finished markup.
 * Nothing is kept between calls.
 */
#include "ReportHtml.h"

#include "AlertMessage.h"
#include "ReportDrawing.h"
#include "ReportText.h"
#include "WebAddress.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace ReportHtml {

namespace {

// Nothing may load but the page's own pictures; its style is inline.
const QString Policy =
    u"default-src 'none'; img-src data:; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'"_s;

// The style sheet: a readable page on screen, and A4 pages on paper.
constexpr const char16_t *StyleSheet = uR"(
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; font-size: 14px; color: #222;
       max-width: 1000px; margin: 24px auto; padding: 0 16px; }
h1 { font-size: 26px; margin: 0 0 4px; }
h2 { font-size: 18px; margin: 28px 0 8px; border-bottom: 2px solid #3b6ea5; padding-bottom: 3px; }
.subtitle { color: #555; margin: 0; }
.note { color: #555; margin: 0 0 6px; font-size: 12px; }
dl.figures { display: flex; flex-wrap: wrap; gap: 10px; margin: 0; }
.figure { border: 1px solid #d0d7e2; border-radius: 6px; padding: 8px 12px; min-width: 120px; }
.figure dt { font-size: 12px; color: #555; }
.figure dd { margin: 2px 0 0; font-size: 20px; font-weight: bold; }
.figure.wide dd { font-size: 15px; }
table { border-collapse: collapse; width: 100%; }
th { text-align: left; font-size: 12px; color: #555; border-bottom: 1px solid #999; padding: 4px 6px; }
td { border-bottom: 1px solid #e3e3e3; padding: 4px 6px; vertical-align: middle; }
tbody tr:nth-child(even) td { background: #f6f8fb; }
td.number, th.number { text-align: right; white-space: nowrap; }
td.picture { width: 72px; }
td.picture img { display: block; max-height: 48px; max-width: 96px; }
td.item { word-break: break-word; }
.chart svg { max-width: 100%; height: auto; display: block; margin: 8px auto 18px; }
.empty { color: #555; font-style: italic; }
footer { margin-top: 32px; border-top: 1px solid #999; padding-top: 8px; font-size: 12px; color: #555; }
footer p { margin: 2px 0; }
@page { size: A4; margin: 14mm 12mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  h2 { break-after: avoid; }
  tr, .figure, .chart { break-inside: avoid; }
  a { color: inherit; text-decoration: none; }
  tbody tr:nth-child(even) td { background: none; }
}
)";

QString esc(const QString &text)
{
    return escapedText(text);
}

// Content and attributes go in as they are, which lets elements nest, so a caller must escape
// plain text first. For example, "th", "Rank" and class="number" give <th
// class="number">Rank</th>; with no attributes the space after the tag name is left out too.
QString element(const QString &tag, const QString &content, const QString &attributes = {})
{
    return u'<' + tag + (attributes.isEmpty() ? QString() : u' ' + attributes) + u'>' + content + u"</"_s +
           tag + u'>';
}

// Escapes the text itself: pass it plain, since text already escaped would show its entities. The
// class goes in raw and has to be a literal of this code.
QString cell(const QString &text, const QString &cls)
{
    return element(u"td"_s, esc(text), u"class=\""_s + cls + u'"');
}

QString linkCell(const QString &address)
{
    // An address that is no web address still gives a cell, though an empty one, so that the row
    // keeps as many cells as the table has headings.
    if (!isWebAddress(address))
        return u"<td class=\"link\"></td>"_s;
    return u"<td class=\"link\"><a href=\""_s + esc(address) + u"\" rel=\"noopener noreferrer\">"_s +
           esc(ReportText::pinterestLink()) + u"</a></td>"_s;
}

QString pictureCell(const QString &address, const ReportPictures &pictures)
{
    // Pictures are looked up by the item's address; one that is not in the hash leaves an empty
    // cell, which keeps the later columns in place.
    const auto found = pictures.constFind(address);
    if (found == pictures.cend())
        return u"<td class=\"picture\"></td>"_s;
    // The picture is shown at half its pixel size, rounded down: 144 by 96 pixels becomes 72 by
    // 48, and 75 becomes 37. The bytes travel inside the address as Base64, the one image source
    // the policy allows.
    return u"<td class=\"picture\"><img alt=\"\" width=\"%1\" height=\"%2\" src=\"data:%3;base64,%4\"></td>"_s
        .arg(QString::number(found->width / 2), QString::number(found->height / 2),
             QString::fromLatin1(found->mediaType), QString::fromLatin1(found->bytes.toBase64()));
}

QString headingRow(const QStringList &captions, const QList<bool> &numbers)
{
    QString row;
    // value() gives false past the end of the list, so a flag list shorter than the captions
    // leaves the remaining headings as plain text columns.
    for (qsizetype i = 0; i < captions.size(); ++i)
        row += element(u"th"_s, esc(captions.at(i)), numbers.value(i) ? u"class=\"number\""_s : QString());
    return u"<thead><tr>"_s + row + u"</tr></thead>"_s;
}

// The captions are plain text and the rows finished markup. The flags align the headings alone;
// the cells carry their own "number" class, so a changed column must be changed in the captions,
// the flags and the row.
QString table(const QStringList &captions, const QList<bool> &numbers, const QString &rows)
{
    return u"<table>"_s + headingRow(captions, numbers) + u"<tbody>"_s + rows + u"</tbody></table>"_s;
}

// The id is written raw, so it must be a literal that needs no escaping; the heading is escaped
// here, and the content must already be markup.
QString section(const QString &id, const QString &heading, const QString &content)
{
    return u"<section id=\""_s + id + u"\">"_s + element(u"h2"_s, esc(heading)) + content + u"</section>\n"_s;
}

QString empty(const QString &text)
{
    return element(u"p"_s, esc(text), u"class=\"empty\""_s);
}

QString headline(const Report &report)
{
    QString figures;
    for (const ReportText::Figure &figure : ReportText::headline(report)) {
        // This figure's value is an item's label with its counts rather than one number, so it
        // gets the class with the smaller type. The match is on the key ReportText::headline
        // gives; renaming it there would silently lose the class here.
        const bool wide = figure.key == u"biggest-riser"_s;
        figures += u"<div class=\"figure"_s + (wide ? u" wide"_s : QString()) + u"\" data-figure=\""_s +
                   figure.key + u"\">"_s + element(u"dt"_s, esc(figure.caption)) +
                   element(u"dd"_s, esc(figure.value)) + u"</div>"_s;
    }
    return section(u"headline"_s, ReportText::headlineHeading(),
                   u"<dl class=\"figures\">"_s + figures + u"</dl>"_s);
}

QString topRisers(const Report &report, const ReportPictures &pictures)
{
    // An empty list keeps its section and says so in a sentence, unlike "Rising fastest" and
    // "Alerts", which leave the page when they have nothing.
    if (report.topRisers.isEmpty())
        return section(u"top-risers"_s, ReportText::topRisers(), empty(ReportText::noRisers()));
    QString rows;
    for (const Report::Item &item : report.topRisers) {
        // The eight cells must follow the order of ReportText::topRiserColumns. The counts are
        // joined here instead of through ReportText::beforeToNow so that the old and the new one
        // each get a span of their own.
        rows += u"<tr>"_s + cell(item.rank, u"number rank"_s) + pictureCell(item.picture, pictures) +
                cell(ReportText::label(item), u"item"_s) +
                u"<td class=\"number count\"><span class=\"before\">"_s +
                esc(ReportText::grouped(item.before)) + u"</span> → <span class=\"now\">"_s +
                esc(ReportText::grouped(item.now)) + u"</span></td>"_s +
                cell(ReportText::signedChange(item.change), u"number change"_s) +
                cell(ReportText::percent(item.growth), u"number growth"_s) +
                cell(ReportText::signedChange(item.perDay), u"number per-day"_s) + linkCell(item.pinterest) +
                u"</tr>"_s;
    }
    return section(u"top-risers"_s, ReportText::topRisers(),
                   table(ReportText::topRiserColumns(report),
                         {true, false, false, true, true, true, true, false}, rows));
}

QString newEntrants(const Report &report, const ReportPictures &pictures)
{
    if (report.newEntrants.isEmpty())
        return section(u"new-entrants"_s, ReportText::newEntrants(), empty(ReportText::noNewEntrants()));
    QString rows;
    // A new entrant has a single count cell, the one of now, so its row has five cells, as
    // ReportText::newEntrantColumns has captions.
    for (const Report::Item &item : report.newEntrants) {
        rows += u"<tr>"_s + cell(item.rank, u"number rank"_s) + pictureCell(item.picture, pictures) +
                cell(ReportText::label(item), u"item"_s) +
                cell(ReportText::grouped(item.now), u"number now"_s) + linkCell(item.pinterest) + u"</tr>"_s;
    }
    return section(u"new-entrants"_s, ReportText::newEntrants(),
                   table(ReportText::newEntrantColumns(report), {true, false, false, true, false}, rows));
}

QString byCategory(const Report &report)
{
    // The flag decides, not the list: a report without categories gets no section, while one that
    // has them but lists none gets a table with headings and no rows.
    if (!report.hasCategories)
        return {};
    QString rows;
    for (const Report::Category &category : report.categories) {
        rows += u"<tr>"_s + cell(category.name, u"category"_s) +
                cell(ReportText::grouped(QString::number(category.items)), u"number items"_s) +
                cell(ReportText::signedChange(category.change), u"number change"_s) +
                cell(ReportText::percent(category.meanGrowth), u"number growth"_s) + u"</tr>"_s;
    }
    return section(u"by-category"_s, ReportText::byCategory(),
                   table(ReportText::categoryColumns(report), {false, true, true, true}, rows));
}

QString chart(const QString &id, const ChartFigures &figures)
{
    // A chart without bars keeps its div and its id, with a sentence in place of the drawing, so
    // that both chart ids are on the page either way.
    if (figures.bars.isEmpty())
        return element(u"div"_s, empty(ReportText::nothingToChart(figures.title)),
                       u"class=\"chart\" id=\""_s + id + u'"');
    // The SVG is put in as markup, not as an image, so it must not be escaped; the drawing is made
    // at the scale the figures themselves give.
    return element(u"div"_s, ReportDrawing::barChart(figures, figures.naturalScale()).svg(),
                   u"class=\"chart\" id=\""_s + id + u'"');
}

QString charts(const Report &report)
{
    return section(u"charts"_s, ReportText::charts(),
                   chart(u"movers-chart"_s, report.movers) + chart(u"top-chart"_s, report.top));
}

QString risingFastest(const Report &report, const ReportPictures &pictures)
{
    // The list is empty unless a trend over many runs was added, and then the section, its note
    // and its heading are all left out.
    if (report.risingFastest.isEmpty())
        return {};
    QString rows;
    for (const Report::RisingItem &item : report.risingFastest) {
        rows += u"<tr>"_s + pictureCell(item.picture, pictures) + cell(item.label, u"item"_s) +
                element(u"td"_s, ReportDrawing::sparkline(item.values).svg(), u"class=\"sparkline\""_s) +
                cell(ReportText::signedChange(item.perDay), u"number per-day"_s) + linkCell(item.pinterest) +
                u"</tr>"_s;
    }
    return section(u"rising-fastest"_s, ReportText::risingFastest(),
                   element(u"p"_s, esc(ReportText::risingFastestNote(report)), u"class=\"note\""_s) +
                       table(ReportText::risingColumns(report), {false, false, false, true, false}, rows));
}

QString alerts(const Report &report)
{
    if (report.alerts.isEmpty())
        return {};
    QString rows;
    for (const Alert &alert : report.alerts)
        rows += u"<tr>"_s + cell(alertLine(alert), u"alert"_s) + linkCell(alert.item) + u"</tr>"_s;
    return section(u"alerts"_s, ReportText::alerts(),
                   table(ReportText::alertColumns(), {false, false}, rows));
}

QString footer(const Report &report)
{
    QString lines;
    for (const QString &line : ReportText::footer(report))
        lines += element(u"p"_s, esc(line));
    return element(u"footer"_s, lines);
}

} // namespace

// Joins the whole document in memory as UTF-16 and encodes it once at the end, matching the
// charset the head declares.
QByteArray page(const Report &report, const ReportPictures &pictures)
{
    // The policy comes before the style sheet because a policy in a meta element governs just what
    // follows it. It stands unescaped in a double-quoted attribute, so it may hold single quotes
    // but no double ones. The style sheet is not escaped either, as browsers don't decode entities
    // inside a style element.
    QString html = u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta http-equiv=\"Content-Security-Policy\" content=\""_s +
                   Policy +
                   u"\">\n<meta name=\"referrer\" content=\"no-referrer\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"_s +
                   element(u"title"_s, esc(report.title + u" – "_s + ReportText::subtitle(report))) +
                   u"\n<style>"_s + QString::fromUtf16(StyleSheet) + u"</style>\n</head>\n<body>\n"_s;
    html += element(u"header"_s,
                    element(u"h1"_s, esc(report.title)) +
                        element(u"p"_s, esc(ReportText::subtitle(report)), u"class=\"subtitle\""_s),
                    u"id=\"title\""_s) +
            u'\n';
    // Sections that have nothing to show may return an empty string, which adds nothing to the
    // page; the order here is the order on the page.
    html += headline(report) + topRisers(report, pictures) + newEntrants(report, pictures) +
            byCategory(report) + charts(report) + risingFastest(report, pictures) + alerts(report) +
            footer(report);
    html += u"\n</body>\n</html>\n"_s;
    return html.toUtf8();
}

Result<> save(const Report &report, const ReportPictures &pictures, const QString &fileName)
{
    QSaveFile file(fileName);
    const QByteArray bytes = page(report, pictures);
    // The steps run left to right and stop at the first that fails. A short write counts as a
    // failure, and commit() is what puts the new file in place of the old; without it QSaveFile
    // drops its temporary file and leaves the existing one as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failure(Problem::cannotWrite(fileName, file.errorString()));
    return {};
}

} // namespace ReportHtml
