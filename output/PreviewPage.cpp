/*
 * Builds a complete HTML page in memory, then writes it out in one go. build joins the fixed head,
 * the styles and the table; tableText takes its captions from headerCaptions and its cells from
 * rowCells, so those two must keep the same column order. save works on a temporary file and
 * commits it only when no stop was asked for and the write succeeded. A stop during the build
 * leaves the table empty, and save finds out by asking the watch, not by looking at the page.
 */
#include "PreviewPage.h"

#include "DeviceWriter.h"

#include "KindDescription.h"
#include "ResultTable.h"
#include "TextHelpers.h"
#include "UrlEncoding.h"
#include "WebAddress.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The stylesheet, line by line; "\t" begins the indented lines, trailing blanks are kept.
constexpr const char16_t *StyleLines[] = {
    u"<style type=\"text/css\">",
    u"body{",
    u"\tfont-family:Arial, Helvetica, sans-serif; ",
    u"\tfont-size:10pt;",
    u"}",
    u"table{",
    u"\tbackground-color:#CCC;",
    u"}",
    u"table td{",
    u"\tbackground-color:#FFF;",
    u"}",
    u"table td.att{",
    u"\tbackground-color: #E6E6E6;",
    u"}",
    u"table td.ttt{",
    u"\tbackground-color: #667; ",
    u"\tcolor:#FFF",
    u"}",
    u".redbutton {",
    u"\t-moz-box-shadow:inset 0px 1px 0px 0px #f29c93;",
    u"\t-webkit-box-shadow:inset 0px 1px 0px 0px #f29c93;",
    u"\tbox-shadow:inset 0px 1px 0px 0px #f29c93;",
    u"\tbackground:-webkit-gradient( linear, left top, left bottom, color-stop(0.05, #fe1a00), color-stop(1, "
    u"#ce0100) );",
    u"\tbackground:-moz-linear-gradient( center top, #fe1a00 5%, #ce0100 100% );",
    u"\tfilter:progid:DXImageTransform.Microsoft.gradient(startColorstr='#fe1a00', endColorstr='#ce0100');",
    u"\tbackground-color:#fe1a00;",
    u"\t-moz-border-radius:6px;",
    u"\t-webkit-border-radius:6px;",
    u"\tborder-radius:6px;",
    u"\tborder:1px solid #d83526;",
    u"\tdisplay:inline-block;",
    u"\tcolor:#ffffff;",
    u"\tfont-family:arial;",
    u"\tfont-size:15px;",
    u"\tfont-weight:bold;",
    u"\tpadding:6px 24px;",
    u"\ttext-decoration:none;",
    u"\ttext-shadow:1px 1px 0px #b23e35;",
    u"}.redbutton:hover {",
    u"\tbackground:-webkit-gradient( linear, left top, left bottom, color-stop(0.05, #ce0100), color-stop(1, "
    u"#fe1a00) );",
    u"\tbackground:-moz-linear-gradient( center top, #ce0100 5%, #fe1a00 100% );",
    u"\tfilter:progid:DXImageTransform.Microsoft.gradient(startColorstr='#ce0100', endColorstr='#fe1a00');",
    u"\tbackground-color:#ce0100;",
    u"}.redbutton:active {",
    u"\tposition:relative;",
    u"\ttop:1px;",
    u"}",
    u".bluebutton {",
    u"\t-moz-box-shadow:inset 0px 1px 0px 0px #bbdaf7;",
    u"\t-webkit-box-shadow:inset 0px 1px 0px 0px #bbdaf7;",
    u"\tbox-shadow:inset 0px 1px 0px 0px #bbdaf7;",
    u"\tbackground:-webkit-gradient( linear, left top, left bottom, color-stop(0.05, #79bbff), color-stop(1, "
    u"#378de5) );",
    u"\tbackground:-moz-linear-gradient( center top, #79bbff 5%, #378de5 100% );",
    u"\tfilter:progid:DXImageTransform.Microsoft.gradient(startColorstr='#79bbff', endColorstr='#378de5');",
    u"\tbackground-color:#79bbff;",
    u"\t-moz-border-radius:6px;",
    u"\t-webkit-border-radius:6px;",
    u"\tborder-radius:6px;",
    u"\tborder:1px solid #84bbf3;",
    u"\tdisplay:inline-block;",
    u"\tcolor:#ffffff;",
    u"\tfont-family:arial;",
    u"\tfont-size:15px;",
    u"\tfont-weight:bold;",
    u"\tpadding:6px 24px;",
    u"\ttext-decoration:none;",
    u"\ttext-shadow:1px 1px 0px #528ecc;",
    u"}.bluebutton:hover {",
    u"\tbackground:-webkit-gradient( linear, left top, left bottom, color-stop(0.05, #378de5), color-stop(1, "
    u"#79bbff) );",
    u"\tbackground:-moz-linear-gradient( center top, #378de5 5%, #79bbff 100% );",
    u"\tfilter:progid:DXImageTransform.Microsoft.gradient(startColorstr='#378de5', endColorstr='#79bbff');",
    u"\tbackground-color:#378de5;",
    u"}.bluebutton:active {",
    u"\tposition:relative;",
    u"\ttop:1px;",
    u"}",
    u"</style>",
};
// Stops compilation when a line is added or lost by accident; an intended change must update the
// number. A literal split over two source lines counts as one.
static_assert(std::size(StyleLines) == 77);

QString styleBlock()
{
    QString style;
    for (const char16_t *line : StyleLines)
        style += QStringView(line) + u"\r\n"_s;
    return style;
}

// The plain cells first, in designed order, then the button and picture columns.
QStringList headerCaptions(const KindDescription &kind)
{
    // Two lists keep the designed order within each part: plain A, link B, plain C becomes A, C,
    // B.
    QStringList plain;
    QStringList links;
    for (const ColumnDef &column : kind.columns)
        (column.isLink ? links : plain).append(column.previewCaption);
    return plain + links;
}

QString cellOf(const ResultTable &table, int record, int column)
{
    return RemoveNewlines(table.cellText(record, column));
}

// Only the address is escaped here; buttonClass and caption go in as they are, so callers must
// pass text without markup characters.
QString button(const QString &address, const QString &buttonClass, const QString &caption)
{
    return u"<a href=\""_s + htmlEscaped(address) + u"\" class=\""_s + buttonClass +
           u"\" target=\"_blank\">"_s + caption + u"</a>"_s;
}

// Gives one row's cells in the order the headers need: the plain columns, the Source button if the
// kind has one, the Pinterest and Repin buttons in one shared cell, and the picture last. A kind's
// link columns must be designed in that order too.
QStringList rowCells(const ResultTable &table, int record, const KindDescription &kind)
{
    QStringList cells;
    for (const ColumnDef &column : kind.columns) {
        if (!column.isLink)
            cells.append(htmlEscaped(cellOf(table, record, column.position)));
    }
    const QString image = cellOf(table, record, kind.preview.picture);
    QString repinDescription = cellOf(table, record, kind.repin.description);
    // Changes only the copy that goes into the Repin address; the plain cells appended above keep
    // their text.
    if (kind.repin.quotesOutOfDescription)
        repinDescription = deletesub(u"\"", repinDescription);
    const QString pinterest = cellOf(table, record, kind.preview.pinterestButton);
    const QString repinUrl = cellOf(table, record, kind.repin.url);
    // A negative position means the kind has no Source column, and then no cell is added. A kind
    // that has the column gets an empty cell when the record holds no web address, so that the
    // cells after it stay under their headers.
    if (kind.preview.sourceButton >= 0) {
        const QString source = cellOf(table, record, kind.preview.sourceButton);
        cells.append(isWebAddress(source) ? button(source, u"bluebutton"_s, u"Source"_s) : QString());
    }
    const QString pinterestButton =
        isWebAddress(pinterest) ? u"<p>"_s + button(pinterest, u"redbutton"_s, u"Pinterest"_s) + u"</p>"_s
                                : QString();
    // The program builds the Repin address itself, so its button always stays.
    cells.append(pinterestButton +
                 button(pinCreationAddress(repinUrl, image, repinDescription), u"redbutton"_s, u"Repin"_s));
    // Without a picture address the cell stays, but empty, so each row of a kind has the same
    // number of cells.
    cells.append(isWebAddress(image) ? u"<img src=\""_s + htmlEscaped(image) + u"\" border=\"0\" />"_s
                                     : QString());
    return cells;
}

// Empty once watch said to stop.
QString tableText(const ResultTable &table, const QList<int> &records, const WriteWatch &watch)
{
    QString text = u"<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"5\"><tr>"_s;
    const KindDescription &kind = KindDescription::of(table.kind());
    for (const QString &caption : headerCaptions(kind))
        text += u"<td class=\"ttt\"><strong>"_s + caption + u"</strong></td>"_s;
    text += u"</tr>"_s;
    for (qsizetype r = 0; r < records.size(); ++r) {
        // Giving up returns an empty string, not half a table. build still wraps it in a page, so
        // a caller that passes a watch must ask it before using the bytes.
        if (!watch.goOn(r, records.size()))
            return {};
        // Every second record is shaded: r = 0 is plain, r = 1 gets the class, r = 2 is plain
        // again.
        const QString open = r % 2 == 1 ? u"<td class=\"att\">"_s : u"<td>"_s;
        text += u"<tr>"_s;
        for (const QString &cell : rowCells(table, records[r], kind))
            text += open + cell + u"</td>"_s;
        text += u"</tr>"_s;
    }
    return text + u"</table>"_s;
}

} // namespace

QByteArray PreviewPage::build(const ResultTable &table, const QList<int> &records, const WriteWatch &watch)
{
    // The suffix on the last literal applies to the whole run of adjacent literals, which the
    // compiler joins into one QString.
    const QString page = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                         u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                         u"<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                         u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                         u"<title>Popular Pins Data Preview</title>"_s +
                         styleBlock() + u"</head><body>"_s + tableText(table, records, watch) +
                         u"</body></html>\r\n"_s;
    // The encoding must stay the one the meta tag in the head declares.
    return page.toUtf8();
}

std::optional<Problem> PreviewPage::save(const ResultTable &table, const QList<int> &records,
                                         const QString &path, const WriteWatch &watch)
{
    const auto failed = [&path](const QString &reason) {
        return Problem{.what = Problem::What::CannotWritePage, .file = path, .reason = reason};
    };
    // Opened before the page is built, so a path that cannot be written is reported without the
    // cost of the build.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const QByteArray bytes = build(table, records, watch);
    // Asked after the build because build cannot report a stop itself; the page may lack its table
    // by now and must not replace the earlier one.
    if (watch.stopRequested()) {
        file.cancelWriting();
        return Problem::of(Problem::What::Aborted);
    }
    if (!DeviceWriter::writeAll(file, bytes)) {
        // The reason is read before cancelWriting, which sets an error text of its own.
        std::optional<Problem> problem = failed(file.errorString());
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return failed(file.errorString());
    return std::nullopt;
}
