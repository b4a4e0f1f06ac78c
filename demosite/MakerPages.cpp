/*
 * Builds the maker's pages as complete responses held in memory, with no files read and no state
 * kept between calls. The four HTML pages pass a title and a content fragment to one shared frame,
 * which adds the head, navigation and footer and encodes the result. The two version-check answers
 * skip that frame and return just the text they are given. The style sheet comes back as raw CSS,
 * which SiteRouter wraps in a response of its own. Only the download page depends on the request,
 * so its query value is the one input that has to be escaped here.
 */
#include "MakerPages.h"

#include "HtmlText.h"

using namespace Qt::StringLiterals;

namespace {

// Puts title and content into the markup exactly as given, so a caller must escape anything that
// comes from a request before passing it in. The content lands inside the "body" div, whose
// closing tag is written here: a fragment has to close every element it opens, or the footer ends
// up inside it. The result keeps the default status 200 and sets no ETag, so sendPage() always
// sends such a page in full, never as a 304.
SiteResponse makerPage(const QString &title, const QString &content)
{
    // The "_s" suffix on the last piece of a run of adjacent literals turns the whole run into one
    // QString, so a line added to a run needs no suffix of its own. The links are absolute paths
    // and must match the strings in SiteRouter::respond() letter for letter, as these are compared
    // case-sensitively; a misspelt one falls through to the 404 page.
    const QString page =
        u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s + title +
        u"</title>\n<link rel=\"stylesheet\" href=\"/static/orvalen.css\">\n</head>\n<body>\n"
        u"<div class=\"head\"><a href=\"/\"><img src=\"/img/orvalen.svg\" alt=\"Orvalen\" "
        u"width=\"381\" height=\"77\"></a>\n"
        u"<ul><li><a href=\"/\">Home</a></li>"
        u"<li><a href=\"/apps/vantorel/welcome.php\">Vantorel</a></li>"
        u"<li><a href=\"/apps/vantorel/help.php\">Help</a></li>"
        u"<li><a href=\"/apps/vantorel/download.php\">Download</a></li></ul></div>\n"
        u"<div class=\"body\">\n"_s +
        content +
        u"</div>\n<div class=\"foot\">&copy; 2013 Orvalen Software. Served by the Vantorel "
        u"demonstration site on this computer.</div>\n</body>\n</html>\n"_s;
    SiteResponse response;
    // UTF-8 has to agree with both the meta charset in the head and the charset in SiteResponse's
    // default content type; other text in the pages, such as a literal "…", depends on it.
    response.body = page.toUtf8();
    return response;
}

} // namespace

// Fixed text without any input, so nothing needs escaping. Its three links repeat targets of the
// navigation bar, and a path renamed in the router has to be changed in both places.
SiteResponse MakerPages::home()
{
    return makerPage(u"Orvalen Software"_s,
                     u"<h1>Orvalen Software</h1>\n"
                     u"<p>Small, sharp tools for people who work with social media.</p>\n"
                     u"<h2>Vantorel</h2>\n"
                     u"<p>Vantorel gathers public statistics about Pinterest pins, boards and pinners into "
                     u"sortable, filterable tables that you can save, export and preview.</p>\n"
                     u"<p><a href=\"/apps/vantorel/welcome.php\">Read more</a> &middot; "
                     u"<a href=\"/apps/vantorel/download.php\">Download</a> &middot; "
                     u"<a href=\"/apps/vantorel/help.php\">Help</a></p>\n"_s);
}

// A fixed guide that nothing here checks against the program: the tab names, button labels,
// commands and rule examples it quotes have to be edited by hand when the program changes.
SiteResponse MakerPages::welcome()
{
    // Double quotes in the visible text are written as &#34;, which needs no C++ escaping. The
    // figures hang together with help(): at sixteen entries per ranking page, Max Results 16 takes
    // 16 / 16 = 1 page, the single page promised in the first step. A change to one text calls for
    // a look at the other.
    return makerPage(
        u"Welcome to Vantorel"_s,
        u"<h1>Welcome to Vantorel</h1>\n"
        u"<p>You are looking at the <strong>built-in demonstration site</strong>. It runs on this "
        u"computer and serves a made-up pin-statistics site with a few thousand generated pins, "
        u"boards and pinners, so that you can watch Vantorel work without an internet "
        u"connection.</p>\n"
        u"<h2>What to try first</h2>\n<ol>\n"
        u"<li>Open the <strong>Popular Pins</strong> tab, keep &#34;All Categories&#34;, choose "
        u"&#34;repins&#34; and Max Results 16, and press <strong>Go</strong>. One page of sixteen "
        u"pins fills the table.</li>\n"
        u"<li>Click a column header to sort, or use a column's filter to keep, say, pins with more "
        u"than 1000 likes.</li>\n"
        u"<li>Drag the <strong>Category</strong> header into the box above the table to group the "
        u"pins by category.</li>\n"
        u"<li>Try <strong>Keyword Search</strong> with a phrase such as &#34;chocolate&#34; or "
        u"&#34;garden&#34;.</li>\n"
        u"<li>Harvest without a window: <code>vantorel-cli harvest pins --site URL -o pins.pppf</code> "
        u"writes the rows to a project file.</li>\n"
        u"</ol>\n"
        u"<h2>Every harvest is kept</h2>\n"
        u"<p>While <strong>Record</strong> beside the Parallel box is on, each harvest goes into the "
        u"history by itself, row by row. The <strong>History</strong> tab lists the runs, newest "
        u"first: select one and press <strong>Open</strong> to see its rows again in its tab, "
        u"<strong>Append</strong> to add them to what the tab shows, or <strong>Delete</strong>. "
        u"<code>vantorel-cli history list</code> lists them too.</p>\n"
        u"<h2>What is rising</h2>\n"
        u"<p>The demonstration's runs are there for you: the first time you open the "
        u"<strong>History</strong> tab, the demonstration fills a history of its own with Popular "
        u"Pins and Popular Boards runs from three weeks, two weeks and one week ago and today, while "
        u"the made-up counts grow, beside any run you harvested before. Select the newest Popular Pins "
        u"run and press <strong>Compare with previous</strong>: the trend table shows each pin's "
        u"change, change per day and growth, and which pins are new or gone; "
        u"<strong>Trend over runs…</strong> follows it over the runs before it, each pin's values "
        u"drawn as a small line, with its slope per day and whether it speeds up. Under "
        u"<strong>Chart</strong>, draw the run's top 20, the movers between two selected runs, the "
        u"pins per category, or, after selecting a few rows of the trend table, their repins over "
        u"time; <strong>Save</strong> writes the chart as PNG or SVG. "
        u"<strong>Report&#8230;</strong> beside the trend table&#39;s Export writes a report a client "
        u"can read, as one HTML page or a PDF: the headline figures, the top risers and new entrants "
        u"with their pictures, the categories and the charts. Your own history, kept when "
        u"you harvest a real site, never mixes with these runs.</p>\n"
        u"<h2>Queries that run on their own</h2>\n"
        u"<p>Below the runs, the <strong>Watch list</strong> tab keeps the queries you ask again and "
        u"again. "
        u"Set up a tab, press <strong>Add from tab</strong>, pick the tab, and give the watch a name "
        u"and the days between its runs. <strong>Run due</strong> runs every watch whose time has "
        u"come, one after another, straight into the history; <strong>Run now</strong> runs the "
        u"selected ones. A search watch can hold a list of phrases, one search each. To have the "
        u"watches run by themselves once a day, turn on the timer of an installed copy: "
        u"<code>systemctl --user enable --now vantorel-watch.timer</code>.</p>\n"
        u"<p>A watch can hold alert rules, such as <code>repins+20%</code> (a rise of a fifth since "
        u"its previous run), <code>followers+500</code>, <code>top:10</code> (a newcomer among the "
        u"first ten) or <code>spike:3</code> (three times the usual pace). Each run checks them: "
        u"the <strong>Alerts</strong> tab lists what fired, and <strong>Open</strong> shows the alert's "
        u"run against the one before it. <strong>Alerts…</strong> sends them on to you: a desktop "
        u"notification, a chat's webhook or an e-mail.</p>\n"
        u"<p>The numbers you see are generated and stay the same every time.</p>\n"_s);
}

// Like the welcome page this is constant text, so its statements about limits, messages and
// options hold only as long as someone keeps them in step with the program.
SiteResponse MakerPages::help()
{
    // Placeholders in the command lines are written in capitals, such as URL and FILE. Angle
    // brackets would have to be written as entities, because the frame does not escape the content
    // and a browser would take them for tags.
    return makerPage(
        u"Vantorel Help"_s,
        u"<h1>Vantorel Help</h1>\n"
        u"<h2>Harvesting</h2>\n"
        u"<p>Each of the four tabs (Popular Pins, Popular Boards, Top Pinners and Keyword Search) has "
        u"its own choices. Pick a category, the order (&#34;Extract By&#34;), a period where there is "
        u"one, and Max Results, then press <strong>Go</strong>. Vantorel reads sixteen entries per "
        u"ranking page and follows every entry to its page. The status bar shows the page and the "
        u"entry being read; <strong>Abort</strong> stops after the current entry.</p>\n"
        u"<p>Keyword Search needs a phrase. When the site has no more results the search ends with "
        u"the message &#34;No results were found&#34;.</p>\n"
        u"<p>Counts are kept as the site gives them, billions included.</p>\n"
        u"<h2>Working with the tables</h2>\n"
        u"<ul>\n"
        u"<li>Click a column header to sort; use the filter buttons of the number columns to keep "
        u"rows above a threshold.</li>\n"
        u"<li>Drag a header into the box above the table, or choose &#34;Group by this column&#34; "
        u"in the header's menu, to group the rows.</li>\n"
        u"<li>The filter panel under each table shows the active conditions; switch them off with "
        u"its check box or build your own with the filter builder.</li>\n"
        u"<li><strong>Reset</strong> restores the table's column layout; <strong>Clear</strong> "
        u"deletes every row of the table and its filter conditions, after asking.</li>\n"
        u"<li>Click a link (Source, Pinterest, Image) to open it in your browser.</li>\n"
        u"<li>Right-click a table for its menu: copy the selected cells or the whole table to the "
        u"clipboard (tab-separated, ready for a spreadsheet), delete the selected rows, clear or "
        u"reset the table. In Popular Pins and Keyword Search, &#34;Repin selected item&#34; opens "
        u"Pinterest's pin page for the selected pin. Ctrl+C copies the selected cells, Ctrl+A "
        u"selects everything and Delete deletes the selected rows.</li>\n"
        u"</ul>\n"
        u"<h2>New versions</h2>\n"
        u"<p>When its window becomes active Vantorel asks this site, in the background, whether a newer "
        u"version exists, until one check has completed. When there is one, a notice shows your version "
        u"and the new one; its link opens the download page and closes Vantorel, asking first whether to "
        u"save when a table shows rows. If this site cannot be reached nothing is shown. Start Vantorel "
        u"with <code>--no-version-check</code>, or put <code>CheckVersion=0</code> in section "
        u"<code>[SETTINGS]</code> of <code>vantorel.ini</code>, to turn the check off.</p>\n"
        u"<p><strong>About</strong> shows the version you have and links to Orvalen.</p>\n"
        u"<h2>The command line</h2>\n"
        u"<p><code>vantorel-cli harvest pins|boards|pinners|search --site URL -o FILE</code> runs a "
        u"harvest without a window and writes its rows to a project file. "
        u"<code>vantorel-cli --help</code> lists the commands, and <code>--help</code> after a "
        u"command lists its options.</p>\n"_s);
}

// The page changes only with the "ver" key of the query: a request for download.php?ver=1.2 gets
// the extra line "You have version 1.2.", one without the key gets the general text alone.
SiteResponse MakerPages::download(const SiteQuery &query)
{
    // An absent key and a key with no value both arrive here as an empty string, so the two cases
    // give the same page.
    const QString installed = query.value(u"ver");
    QString content = u"<h1>Download Vantorel</h1>\n"_s;
    // The value was percent-decoded by SiteQuery and can hold any characters, so it has to pass
    // through escaped() before it joins the markup. With ver=%3Cb%3E the decoded value is "<b>",
    // which must show up as text and not start a bold element.
    if (!installed.isEmpty())
        content += u"<p>You have version "_s + HtmlText::escaped(installed) + u".</p>\n"_s;
    // The button leads back to this same page without "ver", so following it shows the page again
    // without the version line.
    content += u"<p>The latest release is available as an installer for Windows.</p>\n"
               u"<p><a class=\"button\" href=\"/apps/vantorel/download.php\">Download the installer</a></p>\n"
               u"<p>This demonstration site does not hand out files; on the real site the button above "
               u"starts the download.</p>\n"_s;
    return makerPage(u"Download Vantorel"_s, content);
}

// The text goes out without the frame, a label or a line break, so that the body is the version
// and nothing else. An empty versionText gives an empty body, still with status 200.
SiteResponse MakerPages::version(const QString &versionText)
{
    SiteResponse response;
    // Replaces the default HTML type, under which a browser would parse the text as markup.
    response.contentType = "text/plain; charset=utf-8";
    response.body = versionText.toUtf8();
    return response;
}

// The message is sent as HTML under the default content type and is not escaped, so markup in it
// takes effect and a literal "<" or "&" must already be an entity. An empty message gives an empty
// body with status 200, not an error.
SiteResponse MakerPages::versionMessage(const QString &message)
{
    SiteResponse response;
    response.body = message.toUtf8();
    return response;
}

// Returns only the CSS; SiteRouter adds the content type when it serves /static/orvalen.css, the
// path that the frame links to.
QByteArray MakerPages::styleSheet()
{
    // The class names are those written by the page builders: "head", "body" and "foot" in the
    // frame, "button" on the download page. Renaming one here without the markup leaves that part
    // unstyled. Note that ".body" is the content div, while "body" is the element around
    // everything.
    return "body{margin:0;font:15px/1.5 Tahoma,Arial,sans-serif;color:#222;background:#fff}\n"
           ".head{background:#1d3557;padding:8px 24px}.head "
           "ul{list-style:none;display:inline-flex;gap:18px}\n"
           ".head a{color:#fff;text-decoration:none}.body{max-width:760px;margin:24px auto;padding:0 16px}\n"
           ".button{background:#e63946;color:#fff;padding:8px 16px;text-decoration:none}\n"
           ".foot{color:#777;font-size:12px;text-align:center;padding:24px}\n";
}
