<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AlertChannels</name>
    <message>
        <source>Desktop notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webhook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>the count rose by at least N percent since the watch&apos;s previous run (it was above 0 there)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count rose by at least N since the watch&apos;s previous run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the item ranks N or better, and the previous run did not list it or ranked it below N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the latest change per day of the sorted count is at least K times the mean of the item&apos;s previous (up to 4) steps, a mean above 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertSettings</name>
    <message>
        <source>The webhook is not an http(s) address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The webhook at %1 must be an https address: http goes only to this machine.</source>
        <extracomment>%1 is the webhook&apos;s host.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An e-mail needs %1 in [ALERTS].</source>
        <extracomment>%1 names the missing keys of the settings file, e.g. &quot;MailTo, SmtpServer&quot; (they stay as they are).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertsDialog</name>
    <message>
        <source>%1: sent.</source>
        <extracomment>%1 is the channel, e.g. &quot;Webhook&quot;; %2 the reason, which may be English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: failed. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a &amp;desktop notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the login at the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a &amp;test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Webhook:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail &amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail &amp;from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP &amp;server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP &amp;user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP password comes from the system keyring (service &quot;Vantorel&quot;, key &quot;USER@SERVER&quot;) or from ~/.netrc, never from the settings file. smtp:// to another machine goes only over STARTTLS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending a test …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel is configured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertsPane</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the alert&apos;s run with the run before it, the item selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where your alert messages go: a desktop notification, a webhook, an e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the alert to open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundWrite</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartFigures</name>
    <message>
        <source>%1, logarithmic scale</source>
        <extracomment>The value axis&apos;s title: %1 is what the values are, e.g. &quot;Repins&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, linear scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top %1 by %2: %3</source>
        <extracomment>%1 is how many items (20), %2 the count, e.g. &quot;Repins&quot;, %3 the run: its kind, query and day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest rises of %1 from %2 to %3</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 and %3 are the two runs&apos; days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 change</source>
        <extracomment>The value axis of the rises: %1 is the count, e.g. &quot;Repins&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items per category: %1</source>
        <extracomment>%1 is the run: its kind, query and day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over time: %2</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 the kind and query of the runs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a chart from the Chart menu beside the runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as %1 ...</source>
        <extracomment>%1 is PNG or SVG.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the history for the chart ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Files (*.%1)|*.%1</source>
        <extracomment>The file dialog&apos;s filter: %1 is PNG or SVG; keep &quot;|*.%1&quot; at the end as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartTypes</name>
    <message>
        <source>Top 20 of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movers between the two runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items per category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected items over time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnChooser</name>
    <message>
        <source>Customize columns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoHistory</name>
    <message>
        <source>Preparing the demonstration history: %1, day %2</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Popular Pins&quot;; %2 the day, from -21 to 0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cell was longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <extracomment>%1 is how many cells (with English thousands separators), %2 the most characters a cell holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells were longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Export to HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Excel 2007+ (XLSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Web page Files (*.HTML)|*.HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.XLS)|*.XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.TXT)|*.TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Workbook Files (*.XLSX)|*.XLSX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.CSV)|*.CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.JSON)|*.JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular Pins Project Files (*.PPPF)|*.PPPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular Boards Project Files (*.PBPF)|*.PBPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Pinners Project Files (*.TPPF)|*.TPPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword Search Project Files (*.KSPF)|*.KSPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML or PDF report (*.html *.pdf)|*.html;*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterBuilderDialog</name>
    <message>
        <source>Filter builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND: rows that pass every condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR: rows that pass any condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Clear filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the filter on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Filter is Empty&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begins with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridAndGallery</name>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridTableView</name>
    <message>
        <source>&lt;No data to display&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HarvestPage</name>
    <message>
        <source>Save to project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append project file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HarvestRun</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page panel during a harvest: the list page %1 of %2.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinner %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the site (%1 s) ...</source>
        <extracomment>%1 is how many seconds the site asked to wait.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HarvestTab</name>
    <message>
        <source>Keyword Phrase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Trends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query, kind, outcome or user ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend over runs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the run to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected run?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected runs?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select two runs of one kind to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the run to compare with the one before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the run to follow over the runs before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the run to chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the two runs to chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select 1 to %1 items with a Pinterest link in the trend table, or in a tab a run was opened into</source>
        <extracomment>%1 is the most items a chart follows (10).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Likes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Popular Pins </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Followers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Pinners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockedTask</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>There is no data to preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>%1, run %2, rank %3: </source>
        <extracomment>The start of a message about a history&apos;s row: %1 is the history, %2 the run, %3 the rank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <extracomment>The start of a message about a file&apos;s line: %1 is the file&apos;s name, %2 the line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number for the column &quot;%2&quot;</source>
        <extracomment>%1 is the text given, %2 the column&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in column &quot;%2&quot; is not a number.</source>
        <extracomment>Follows where in the file: %1 is the text read, %2 the column&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its watch &quot;%2&quot; that ended done in %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the watch&apos;s name, %3 the history.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its kind, query and Max Results that ended done in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error connecting to the internet. Please check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error connecting to the internet through the proxy %1. Please check your connection and try again.</source>
        <extracomment>%1 is the proxy&apos;s address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process has been aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a keyword search phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored %1 are not the JSON that Vantorel writes.</source>
        <extracomment>Follows where in the history: %1 is &quot;texts&quot; or &quot;counts&quot;, which stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields, but the table has %2 columns.</source>
        <extracomment>Follows where in the file: %1 and %2 are numbers, the second one above 1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of %1 holds a password. Passwords do not go into addresses: put it in ~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD variable.</source>
        <extracomment>%1 is the server; ~/.pgpass, PGPASSFILE and PGPASSWORD stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use the address of %1: %2.</source>
        <extracomment>%1 is the server, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vantorel; it is opened read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot record this harvest in %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no run %1 in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no watch &quot;%1&quot; in %2.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only runs of one kind compare; these are of %1 and of %2.</source>
        <extracomment>%1 and %2 are two kinds&apos; table names, e.g. &quot;Popular Pins&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs of %1 have no categories to chart.</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Top Pinners&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run of the kind and query of run %1 in %2 holds %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history, %3 the items&apos; Pinterest addresses.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no alert rule: %2.</source>
        <extracomment>%1 is the rule as given, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 has a watch named &quot;%1&quot; already.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture from %1: %2.</source>
        <extracomment>%1 is the picture&apos;s address, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A watch&apos;s name is 1 to %1 characters, none of them a control character such as a tab or a line break.</source>
        <extracomment>%1 is the most characters a name may have.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work stopped on an unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data from file ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data from history ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &apos;No&apos; to load project the file or click &apos;Yes&apos; and use the Save button to save your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Writing %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Total Items: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand all groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse all groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter builder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowCommands</name>
    <message>
        <source>Repin selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected items to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected row(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selected data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying %1 rows ...</source>
        <extracomment>%1 is more than 100,000, written with English thousands separators.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Title: Vantorel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorel is an &lt;b&gt;Orvalen&lt;/b&gt; product.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons Licensed for Commercial-use Free found at:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Not opened (not a web address): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &quot;YES&quot; and use the Save button to save the data, or click &quot;NO&quot; to close the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Welcome </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Vantorel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the help pages in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the running harvest or load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages a harvest fetches at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every harvest in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pictures of the pins, boards and pinners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> History </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page loading, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVersionForm</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Vantorel New Version Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version update available for download. Click the link below to learn how to download and install the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A New Software Version is Available ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here to Close Software and go to the  Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBrowserView</name>
    <message>
        <source>The page could not be loaded: %1</source>
        <extracomment>%1 is Qt&apos;s reason, which may be English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendPane</name>
    <message>
        <source>run %1 of %2</source>
        <extracomment>%1 is the run&apos;s id, %2 when it started.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 against %3</source>
        <extracomment>%1 is the kind and query, %2 and %3 the two runs (&quot;run 12 of 2026-12-07 09:00&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The runs went to different depths (Max Results %1 and %2): an item of the deeper run ranked past the other&apos;s last row is &quot;outside&quot;, not new or gone.</source>
        <extracomment>&quot;outside&quot;, &quot;new&quot; and &quot;gone&quot; are the Status column&apos;s words, which stay English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 over %n runs, %3 back to %4</source>
        <extracomment>%1 is the kind and query, %2 the count, %n how many runs (two or more), %3 and %4 the newest and the oldest run.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Trend over runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many runs before the chosen one to follow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare two runs, or a run with the one before it, or follow a run&apos;s trend over the runs before it, to see how their items moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing runs %1 and %2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing run %1 with the run before it ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following run %1 over the runs before it ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchDialog</name>
    <message>
        <source>only when asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <extracomment>After the number of days; keep the space in front.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One search phrase a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phrases:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arallel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One rule a line, e.g. repins+20%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert &amp;rules:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchListPane</name>
    <message>
        <source>due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add from tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the watch to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the watch &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected watches?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select the watches to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No watch is due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the alerts did not go out. %2</source>
        <extracomment>%1 is the watch&apos;s name, %2 why the alerts did not go out (may be English).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
