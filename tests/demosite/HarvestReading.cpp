/*
 * Picks single values out of HTML by moving a text cursor from marker to marker, without building
 * a document tree. A list page is split into entries, an entry gives a detail URL, and the text
 * fetched from there goes to the reader for its kind of page. Each reader narrows the page to one
 * content block and works on copies of that cursor, so the cuts made for one value don't shift the
 * search for the next. Where a cursor is handed on by reference, the order of the reads matters.
 */
#include "HarvestReading.h"

#include "PageFetcher.h"
#include "RunContext.h"

#include "MarkupCursor.h"
#include "TextHelpers.h"

using namespace Qt::StringLiterals;

namespace HarvestReading {

QString fetchText(const QString &url)
{
    const RunContext run;
    return MyGetContents(url, run).text;
}

namespace {

MarkupCursor detailContent(const QString &page)
{
    MarkupCursor sw(page);
    sw.cutTo(u"cont_l");
    sw.narrowToInner(u"div");
    return sw;
}

// The cursor comes in by value, so the cuts stay in here and a caller can ask for its labels in
// any order. The count is looked for in the span that follows the label.
QString labelledCount(MarkupCursor swt, QStringView label)
{
    swt.cutTo(label).cutTo(u"</").narrowToInner(u"span");
    return CleanText(trimControl(swt.text()), u"integer");
}

QString textOfTagAfter(MarkupCursor swt, QStringView marker)
{
    swt.cutTo(marker);
    return swt.textOfTag();
}

// Takes the cursor by reference on purpose: it stays moved after the call, so a second call with
// the same marker finds the next occurrence.
QString quotedAfter(MarkupCursor &swt, QStringView marker)
{
    swt.cutTo(marker).cutTo(u"\"");
    return trimControl(QStringView(swt.upTo(u"\""))).toString();
}

QString apostrophes(QString text)
{
    return text.replace(u"&#39;"_s, u"'"_s);
}

} // namespace

QString cleanFreeText(QString text)
{
    // For example, "tea|cake" becomes "tea cake", while an escaped "<3" is dropped without a blank
    // in its place.
    text = RemoveNewlines(text);
    text.replace(u"&#39;"_s, u"'"_s);
    text.replace(u"&#34;"_s, u"\""_s);
    text.replace(u"&lt;3"_s, QString());
    text.replace(u"|"_s, u" "_s);
    return text;
}

QStringList listEntries(const QString &page, bool boardsOrPinners)
{
    MarkupCursor cut(page);
    cut.cutTo(u"hp_c_board");
    // Boards and pinners get an opening div in front of the cut text, which makes it the first div
    // that narrowToInner meets.
    MarkupCursor s(boardsOrPinners ? u"sadf<div "_s + cut.toString() : cut.toString());
    s.narrowToInner(u"div");
    QStringList entries;
    // Each pass must take an element off the cursor, or the loop would not end. Elements that trim
    // to nothing are not listed.
    while (s.find(u"</div") > 0) {
        const QString st = trimControl(QStringView(ParseITags(s.takeElement(u"div"), u"div"))).toString();
        if (!st.isEmpty())
            entries.append(st);
    }
    return entries;
}

QString detailUrl(const QString &entry, const QString &baseUrl)
{
    MarkupCursor st(entry);
    st.cutTo(u"href").cutTo(u"'");
    return baseUrl + trimControl(QStringView(st.upTo(u"'")));
}

PinValues readPin(const QString &detailPage)
{
    const MarkupCursor sw = detailContent(detailPage);
    PinValues v;
    v.repins = labelledCount(sw, u"repins");
    v.likes = labelledCount(sw, u"likes");
    v.comments = labelledCount(sw, u"comments");

    MarkupCursor links = sw;
    links.cutTo(u"pn_web_lnks").keepUpTo(u"</div");
    // The order counts: the first href after the marker is the source link, the second the link.
    v.sourceLink = quotedAfter(links, u"href");
    v.link = quotedAfter(links, u"href");
    if (v.sourceLink.isEmpty() || v.sourceLink.contains(u"../#"))
        v.sourceLink = v.link;

    MarkupCursor image = sw;
    image.cutTo(u"pn_img_h").cutTo(u"<img");
    v.imageLink = quotedAfter(image, u"src");

    v.description = cleanFreeText(textOfTagAfter(sw, u"pn_desc"));

    MarkupCursor category = sw;
    category.cutTo(u"pn_categ");
    v.category = apostrophes(textOfTagAfter(category, u"category"));

    MarkupCursor user = sw;
    // Two steps, so that "pinned by" is only looked for after the user block's marker.
    user.cutTo(u"brd_u_name");
    v.user = apostrophes(textOfTagAfter(user, u"pinned by"));
    return v;
}

BoardValues readBoard(const QString &detailPage)
{
    const MarkupCursor sw = detailContent(detailPage);
    BoardValues v;
    v.board = apostrophes(textOfTagAfter(sw, u"b_name"));

    // The link is read on from where the category left the working copy.
    MarkupCursor swt = sw;
    swt.cutTo(u"b_category");
    v.category = apostrophes(swt.textOfTag());
    v.link = quotedAfter(swt, u"href");

    MarkupCursor image = sw;
    image.cutTo(u"background-imag").cutTo(u"(");
    v.imageLink = trimControl(QStringView(image.upTo(u")"))).toString();

    v.followers = labelledCount(sw, u"followers");
    v.pins = labelledCount(sw, u"pins");
    v.description = cleanFreeText(textOfTagAfter(sw, u"b_desc"));
    v.user = apostrophes(textOfTagAfter(sw, u"brd_u_name"));
    return v;
}

PinnerValues readPinner(const QString &detailPage)
{
    const MarkupCursor sw = detailContent(detailPage);
    PinnerValues v;
    v.user = apostrophes(textOfTagAfter(sw, u"u_name"));
    v.location = RemoveNewlines(apostrophes(textOfTagAfter(sw, u"u_loc")));
    v.biography = cleanFreeText(textOfTagAfter(sw, u"u_about"));
    v.followers = labelledCount(sw, u"followers");
    v.following = labelledCount(sw, u"following");
    v.boards = labelledCount(sw, u"boards");
    v.likes = labelledCount(sw, u"likes");
    v.pins = labelledCount(sw, u"pins");
    MarkupCursor link = sw;
    v.link = quotedAfter(link, u"href");
    MarkupCursor image = sw;
    image.cutTo(u"<img");
    v.imageLink = quotedAfter(image, u"src");
    return v;
}

} // namespace HarvestReading
