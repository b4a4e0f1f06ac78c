<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AlertChannels</name>
    <message>
        <source>Desktop notification</source>
        <translation>Desktop-Benachrichtigung</translation>
    </message>
    <message>
        <source>Webhook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>the count rose by at least N percent since the watch&apos;s previous run (it was above 0 there)</source>
        <translation>die Zahl stieg seit dem vorigen Lauf der Beobachtung um mindestens N Prozent (sie lag dort über 0)</translation>
    </message>
    <message>
        <source>the count rose by at least N since the watch&apos;s previous run</source>
        <translation>die Zahl stieg seit dem vorigen Lauf der Beobachtung um mindestens N</translation>
    </message>
    <message>
        <source>the item ranks N or better, and the previous run did not list it or ranked it below N</source>
        <translation>der Eintrag steht auf Rang N oder besser, und der vorige Lauf führte ihn nicht oder auf einem Rang unter N</translation>
    </message>
    <message>
        <source>the latest change per day of the sorted count is at least K times the mean of the item&apos;s previous (up to 4) steps, a mean above 0</source>
        <translation>die letzte Änderung pro Tag der sortierten Zahl beträgt mindestens das K-Fache des Mittels der vorigen (bis zu 4) Schritte des Eintrags, bei einem Mittel über 0</translation>
    </message>
</context>
<context>
    <name>AlertSettings</name>
    <message>
        <source>The webhook is not an http(s) address.</source>
        <translation>Der Webhook ist keine http(s)-Adresse.</translation>
    </message>
    <message>
        <source>The webhook at %1 must be an https address: http goes only to this machine.</source>
        <extracomment>%1 is the webhook&apos;s host.</extracomment>
        <translation>Der Webhook auf %1 muss eine https-Adresse sein: http geht nur an diesen Rechner.</translation>
    </message>
    <message>
        <source>An e-mail needs %1 in [ALERTS].</source>
        <extracomment>%1 names the missing keys of the settings file, e.g. &quot;MailTo, SmtpServer&quot; (they stay as they are).</extracomment>
        <translation>Eine E-Mail braucht %1 in [ALERTS].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>„%1“ ist keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login.</source>
        <translation>Der SMTP-Server muss smtp://HOST:PORT oder smtps://HOST:PORT sein, ohne Anmeldedaten.</translation>
    </message>
</context>
<context>
    <name>AlertsDialog</name>
    <message>
        <source>%1: sent.</source>
        <extracomment>%1 is the channel, e.g. &quot;Webhook&quot;; %2 the reason, which may be English.</extracomment>
        <translation>%1: gesendet.</translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <translation>%1: übersprungen. %2</translation>
    </message>
    <message>
        <source>%1: failed. %2</source>
        <translation>%1: fehlgeschlagen. %2</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Show a &amp;desktop notification</source>
        <translation>&amp;Desktop-Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <source>the login at the server</source>
        <translation>der Benutzername am Server</translation>
    </message>
    <message>
        <source>Send a &amp;test</source>
        <translation>&amp;Test senden</translation>
    </message>
    <message>
        <source>&amp;Webhook:</source>
        <translation>&amp;Webhook:</translation>
    </message>
    <message>
        <source>Mail &amp;to:</source>
        <translation>E-Mail a&amp;n:</translation>
    </message>
    <message>
        <source>Mail &amp;from:</source>
        <translation>E-Mail &amp;von:</translation>
    </message>
    <message>
        <source>SMTP &amp;server:</source>
        <translation>SMTP-&amp;Server:</translation>
    </message>
    <message>
        <source>SMTP &amp;user:</source>
        <translation>SMTP-&amp;Benutzer:</translation>
    </message>
    <message>
        <source>The SMTP password comes from the system keyring (service &quot;Vantorel&quot;, key &quot;USER@SERVER&quot;) or from ~/.netrc, never from the settings file. smtp:// to another machine goes only over STARTTLS.</source>
        <translation>Das SMTP-Passwort kommt aus dem Schlüsselbund des Systems (Dienst „Vantorel“, Schlüssel „USER@SERVER“) oder aus ~/.netrc, nie aus der Einstellungsdatei. smtp:// zu einem anderen Rechner geht nur über STARTTLS.</translation>
    </message>
    <message>
        <source>Sending a test …</source>
        <translation>Test wird gesendet …</translation>
    </message>
    <message>
        <source>No channel is configured.</source>
        <translation>Kein Kanal ist eingerichtet.</translation>
    </message>
    <message>
        <source>Attach the run&apos;s &amp;report to the e-mail (PDF)</source>
        <translation>Bericht des Laufs als PDF an die E-Mail an&amp;hängen</translation>
    </message>
</context>
<context>
    <name>AlertsPane</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Compare the alert&apos;s run with the run before it, the item selected</source>
        <translation>Den Lauf des Alarms mit dem vorigen Lauf vergleichen, der Eintrag ausgewählt</translation>
    </message>
    <message>
        <source>Alerts…</source>
        <translation>Alarme…</translation>
    </message>
    <message>
        <source>Where your alert messages go: a desktop notification, a webhook, an e-mail</source>
        <translation>Wohin die Alarme gehen: Desktop-Benachrichtigung, Webhook, E-Mail</translation>
    </message>
    <message>
        <source>Select the alert to open</source>
        <translation>Den zu öffnenden Alarm auswählen</translation>
    </message>
</context>
<context>
    <name>BackgroundWrite</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ChartFigures</name>
    <message>
        <source>%1, logarithmic scale</source>
        <extracomment>The value axis&apos;s title: %1 is what the values are, e.g. &quot;Repins&quot;.</extracomment>
        <translation>%1, logarithmische Skala</translation>
    </message>
    <message>
        <source>%1, linear scale</source>
        <translation>%1, lineare Skala</translation>
    </message>
    <message>
        <source>Top %1 by %2: %3</source>
        <extracomment>%1 is how many items (20), %2 the count, e.g. &quot;Repins&quot;, %3 the run: its kind, query and day.</extracomment>
        <translation>Top %1 nach %2: %3</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Largest rises of %1 from %2 to %3</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 and %3 are the two runs&apos; days.</extracomment>
        <translation>Größte Anstiege (%1) von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 change</source>
        <extracomment>The value axis of the rises: %1 is the count, e.g. &quot;Repins&quot;.</extracomment>
        <translation>%1 (Änderung)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Items per category: %1</source>
        <extracomment>%1 is the run: its kind, query and day.</extracomment>
        <translation>Einträge je Kategorie: %1</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>%1 over time: %2</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 the kind and query of the runs.</extracomment>
        <translation>%1 im Zeitverlauf: %2</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>&amp;Logarithmische Skala</translation>
    </message>
    <message>
        <source>Choose a chart from the Chart menu beside the runs.</source>
        <translation>Ein Diagramm im Menü „Diagramm“ neben den Läufen wählen.</translation>
    </message>
    <message>
        <source>&amp;By:</source>
        <translation>&amp;Nach:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as %1 ...</source>
        <extracomment>%1 is PNG or SVG.</extracomment>
        <translation>Als %1 speichern ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading the history for the chart ...</source>
        <translation>Verlauf für das Diagramm wird gelesen ...</translation>
    </message>
    <message>
        <source>%1 Files (*.%1)|*.%1</source>
        <extracomment>The file dialog&apos;s filter: %1 is PNG or SVG; keep &quot;|*.%1&quot; at the end as it is.</extracomment>
        <translation>%1-Dateien (*.%1)|*.%1</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Diagramm gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>ChartTypes</name>
    <message>
        <source>Top 20 of the run</source>
        <translation>Top 20 des Laufs</translation>
    </message>
    <message>
        <source>Movers between the two runs</source>
        <translation>Aufsteiger zwischen den zwei Läufen</translation>
    </message>
    <message>
        <source>Items per category</source>
        <translation>Einträge je Kategorie</translation>
    </message>
    <message>
        <source>Selected items over time</source>
        <translation>Ausgewählte Einträge im Zeitverlauf</translation>
    </message>
</context>
<context>
    <name>ColumnChooser</name>
    <message>
        <source>Customize columns</source>
        <translation>Spalten anpassen</translation>
    </message>
</context>
<context>
    <name>DemoHistory</name>
    <message>
        <source>Preparing the demonstration history: %1, day %2</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Popular Pins&quot;; %2 the day, from -21 to 0.</extracomment>
        <translation>Demo-Verlauf wird vorbereitet: %1, Tag %2</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>Keine Daten zum Speichern vorhanden</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
    <message>
        <source>%1 cell was longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <extracomment>%1 is how many cells (with English thousands separators), %2 the most characters a cell holds.</extracomment>
        <translation>%1 Zelle war länger als %2 Zeichen (mehr fasst eine Tabellenzelle nicht) und wurde dort abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 cells were longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <translation>%1 Zellen waren länger als %2 Zeichen (mehr fasst eine Tabellenzelle nicht) und wurden dort abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Export to HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Als Excel exportieren</translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation>Als Text exportieren</translation>
    </message>
    <message>
        <source>Export to Excel 2007+ (XLSX)</source>
        <translation>Als Excel 2007+ (XLSX) exportieren</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Web page Files (*.HTML)|*.HTML</source>
        <translation>Webseiten (*.HTML)|*.HTML</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.XLS)|*.XLS</source>
        <translation>Microsoft-Excel-Dateien (*.XLS)|*.XLS</translation>
    </message>
    <message>
        <source>Text Files (*.TXT)|*.TXT</source>
        <translation>Textdateien (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>Excel Workbook Files (*.XLSX)|*.XLSX</source>
        <translation>Excel-Arbeitsmappen (*.XLSX)|*.XLSX</translation>
    </message>
    <message>
        <source>CSV Files (*.CSV)|*.CSV</source>
        <translation>CSV-Dateien (*.CSV)|*.CSV</translation>
    </message>
    <message>
        <source>JSON Files (*.JSON)|*.JSON</source>
        <translation>JSON-Dateien (*.JSON)|*.JSON</translation>
    </message>
    <message>
        <source>Popular Pins Project Files (*.PPPF)|*.PPPF</source>
        <translation>Projektdateien Beliebte Pins (*.PPPF)|*.PPPF</translation>
    </message>
    <message>
        <source>Popular Boards Project Files (*.PBPF)|*.PBPF</source>
        <translation>Projektdateien Beliebte Pinnwände (*.PBPF)|*.PBPF</translation>
    </message>
    <message>
        <source>Top Pinners Project Files (*.TPPF)|*.TPPF</source>
        <translation>Projektdateien Top-Pinner (*.TPPF)|*.TPPF</translation>
    </message>
    <message>
        <source>Keyword Search Project Files (*.KSPF)|*.KSPF</source>
        <translation>Projektdateien Stichwortsuche (*.KSPF)|*.KSPF</translation>
    </message>
    <message>
        <source>HTML or PDF report (*.html *.pdf)|*.html;*.pdf</source>
        <translation>HTML- oder PDF-Bericht (*.html *.pdf)|*.html;*.pdf</translation>
    </message>
</context>
<context>
    <name>FilterBuilderDialog</name>
    <message>
        <source>Filter builder</source>
        <translation>Filtereditor</translation>
    </message>
    <message>
        <source>AND: rows that pass every condition</source>
        <translation>UND: Zeilen, die jede Bedingung erfüllen</translation>
    </message>
    <message>
        <source>OR: rows that pass any condition</source>
        <translation>ODER: Zeilen, die mindestens eine Bedingung erfüllen</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Bedingung hinzufügen</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Diese Bedingung entfernen</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Clear filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Den Filter löschen</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Switch the filter on or off</source>
        <translation>Filter ein- oder ausschalten</translation>
    </message>
    <message>
        <source>&lt;Filter is Empty&gt;</source>
        <translation>&lt;Filter ist leer&gt;</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>endet mit</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not blank</source>
        <translation>ist nicht leer</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
</context>
<context>
    <name>GridAndGallery</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
</context>
<context>
    <name>GridTableView</name>
    <message>
        <source>&lt;No data to display&gt;</source>
        <translation>&lt;Keine Daten vorhanden&gt;</translation>
    </message>
</context>
<context>
    <name>GroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Spaltenkopf hierher ziehen, um nach dieser Spalte zu gruppieren</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Aus Gruppierung entfernen</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
</context>
<context>
    <name>HarvestPage</name>
    <message>
        <source>Save to project file</source>
        <translation>In Projektdatei speichern</translation>
    </message>
    <message>
        <source>Load project file</source>
        <translation>Projektdatei laden</translation>
    </message>
    <message>
        <source>Append project file</source>
        <translation>Projektdatei anhängen</translation>
    </message>
</context>
<context>
    <name>HarvestRun</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page panel during a harvest: the list page %1 of %2.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Pin %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Pin %1 von %2</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Pinnwand %1 von %2</translation>
    </message>
    <message>
        <source>Pinner %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Pinner %1 von %2</translation>
    </message>
    <message>
        <source>Waiting for the site (%1 s) ...</source>
        <extracomment>%1 is how many seconds the site asked to wait.</extracomment>
        <translation>Warten auf die Website (%1 s) ...</translation>
    </message>
</context>
<context>
    <name>HarvestTab</name>
    <message>
        <source>Keyword Phrase:</source>
        <translation>Suchbegriff:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Extract By:</source>
        <translation>Sortiert nach:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Max Results:</source>
        <translation>Max. Treffer:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Beobachtungsliste</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Query, kind, outcome or user ...</source>
        <translation>Abfrage, Art, Ergebnis oder Benutzer ...</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare with previous</source>
        <translation>Mit vorigem vergleichen</translation>
    </message>
    <message>
        <source>Trend over runs…</source>
        <translation>Trend über Läufe…</translation>
    </message>
    <message>
        <source>Select the run to open</source>
        <translation>Den zu öffnenden Lauf auswählen</translation>
    </message>
    <message>
        <source>Delete the selected run?</source>
        <translation>Den ausgewählten Lauf löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected runs?</source>
        <translation>
            <numerusform>Den %n ausgewählten Lauf löschen?</numerusform>
            <numerusform>Die %n ausgewählten Läufe löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select two runs of one kind to compare</source>
        <translation>Zwei Läufe derselben Art zum Vergleichen auswählen</translation>
    </message>
    <message>
        <source>Select the run to compare with the one before it</source>
        <translation>Den Lauf auswählen, der mit seinem vorigen verglichen werden soll</translation>
    </message>
    <message>
        <source>Select the run to follow over the runs before it</source>
        <translation>Den Lauf auswählen, der über die vorigen Läufe verfolgt werden soll</translation>
    </message>
    <message>
        <source>Select the run to chart</source>
        <translation>Den Lauf für das Diagramm auswählen</translation>
    </message>
    <message>
        <source>Select the two runs to chart</source>
        <translation>Die zwei Läufe für das Diagramm auswählen</translation>
    </message>
    <message>
        <source>Select 1 to %1 items with a Pinterest link in the trend table, or in a tab a run was opened into</source>
        <extracomment>%1 is the most items a chart follows (10).</extracomment>
        <translation>1 bis %1 Einträge mit Pinterest-Link in der Trendtabelle auswählen oder in einem Tab, in dem ein Lauf geöffnet wurde</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Beobachtung</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Max results</source>
        <translation>Max. Treffer</translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation>Intervall (Tage)</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Letzter Lauf</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Nächste Fälligkeit</translation>
    </message>
    <message>
        <source>Last outcome</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Likes</translation>
    </message>
    <message>
        <source>Repins</source>
        <translation>Repins</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Popular Pins</source>
        <translation>Beliebte Pins</translation>
    </message>
    <message>
        <source> Popular Pins </source>
        <translation> Beliebte Pins </translation>
    </message>
    <message>
        <source>Popular Boards</source>
        <translation>Beliebte Pinnwände</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Followers</source>
        <translation>Follower</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>Top Pinners</source>
        <translation>Top-Pinner</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Gefolgt</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Pinnwände</translation>
    </message>
    <message>
        <source>Keyword Search</source>
        <translation>Stichwortsuche</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation>%1 vorher</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 jetzt</translation>
    </message>
    <message>
        <source>%1 change</source>
        <translation>%1 (Änderung)</translation>
    </message>
    <message>
        <source>%1 per day</source>
        <translation>%1 pro Tag</translation>
    </message>
    <message>
        <source>%1 growth %</source>
        <translation>%1 Wachstum %</translation>
    </message>
    <message>
        <source>Rank before</source>
        <translation>Rang vorher</translation>
    </message>
    <message>
        <source>Rank now</source>
        <translation>Rang jetzt</translation>
    </message>
    <message>
        <source>Rank change</source>
        <translation>Rangänderung</translation>
    </message>
    <message>
        <source>Runs listed</source>
        <translation>Läufe gelistet</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
</context>
<context>
    <name>LockedTask</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>There is no data to preview</source>
        <translation>Keine Daten für die Vorschau vorhanden</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>%1, run %2, rank %3: </source>
        <extracomment>The start of a message about a history&apos;s row: %1 is the history, %2 the run, %3 the rank.</extracomment>
        <translation>%1, Lauf %2, Rang %3: </translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <extracomment>The start of a message about a file&apos;s line: %1 is the file&apos;s name, %2 the line.</extracomment>
        <translation>%1, Zeile %2: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number for the column &quot;%2&quot;</source>
        <extracomment>%1 is the text given, %2 the column&apos;s caption.</extracomment>
        <translation>„%1“ ist keine gültige Zahl für die Spalte „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in column &quot;%2&quot; is not a number.</source>
        <extracomment>Follows where in the file: %1 is the text read, %2 the column&apos;s caption.</extracomment>
        <translation>„%1“ in der Spalte „%2“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its watch &quot;%2&quot; that ended done in %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the watch&apos;s name, %3 the history.</extracomment>
        <translation>Lauf %1 hat in %3 keinen früheren Lauf seiner Beobachtung „%2“, der mit „done“ endete.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its kind, query and Max Results that ended done in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>Lauf %1 hat in %2 keinen früheren Lauf mit gleicher Art, Abfrage und Max. Treffer, der mit „done“ endete.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet. Please check your connection and try again.</source>
        <translation>Fehler beim Verbinden mit dem Internet. Bitte die Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet through the proxy %1. Please check your connection and try again.</source>
        <extracomment>%1 is the proxy&apos;s address.</extracomment>
        <translation>Fehler beim Verbinden mit dem Internet über den Proxy %1. Bitte die Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>The process has been aborted.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>No results were found</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>Enter a keyword search phrase</source>
        <translation>Einen Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>the stored %1 are not the JSON that Vantorel writes.</source>
        <extracomment>Follows where in the history: %1 is &quot;texts&quot; or &quot;counts&quot;, which stay as they are.</extracomment>
        <translation>die gespeicherten %1 sind nicht das JSON, das Vantorel schreibt.</translation>
    </message>
    <message>
        <source>%1 fields, but the table has %2 columns.</source>
        <extracomment>Follows where in the file: %1 and %2 are numbers, the second one above 1.</extracomment>
        <translation>%1 Felder, aber die Tabelle hat %2 Spalten.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>No history at %1</source>
        <translation>Kein Verlauf unter %1</translation>
    </message>
    <message>
        <source>The address of %1 holds a password. Passwords do not go into addresses: put it in ~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD variable.</source>
        <extracomment>%1 is the server; ~/.pgpass, PGPASSFILE and PGPASSWORD stay as they are.</extracomment>
        <translation>Die Adresse von %1 enthält ein Passwort. Passwörter gehören nicht in Adressen: Es in ~/.pgpass (oder die Datei, die PGPASSFILE nennt) oder in die Variable PGPASSWORD eintragen.</translation>
    </message>
    <message>
        <source>Cannot use the address of %1: %2.</source>
        <extracomment>%1 is the server, %2 the reason.</extracomment>
        <translation>Die Adresse von %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vantorel; it is opened read-only.</source>
        <translation>%1 wurde von einer neueren Version von Vantorel geschrieben; es wird schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>Cannot record this harvest in %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>Dieser Abruf kann nicht in %1 aufgezeichnet werden: %2</translation>
    </message>
    <message>
        <source>There is no run %1 in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>In %2 gibt es keinen Lauf %1.</translation>
    </message>
    <message>
        <source>There is no watch &quot;%1&quot; in %2.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>In %2 gibt es keine Beobachtung „%1“.</translation>
    </message>
    <message>
        <source>Only runs of one kind compare; these are of %1 and of %2.</source>
        <extracomment>%1 and %2 are two kinds&apos; table names, e.g. &quot;Popular Pins&quot;.</extracomment>
        <translation>Nur Läufe derselben Art lassen sich vergleichen; diese gehören zu %1 und zu %2.</translation>
    </message>
    <message>
        <source>Runs of %1 have no categories to chart.</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Top Pinners&quot;.</extracomment>
        <translation>Läufe von %1 haben keine Kategorien für ein Diagramm.</translation>
    </message>
    <message>
        <source>No run of the kind and query of run %1 in %2 holds %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history, %3 the items&apos; Pinterest addresses.</extracomment>
        <translation>Kein Lauf mit Art und Abfrage von Lauf %1 in %2 enthält %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no alert rule: %2.</source>
        <extracomment>%1 is the rule as given, %2 the reason.</extracomment>
        <translation>„%1“ ist keine Alarmregel: %2.</translation>
    </message>
    <message>
        <source>%2 has a watch named &quot;%1&quot; already.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>%2 hat bereits eine Beobachtung namens „%1“.</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Kein Bild: %1.</translation>
    </message>
    <message>
        <source>No picture from %1: %2.</source>
        <extracomment>%1 is the picture&apos;s address, %2 the reason.</extracomment>
        <translation>Kein Bild von %1: %2.</translation>
    </message>
    <message>
        <source>A watch&apos;s name is 1 to %1 characters, none of them a control character such as a tab or a line break.</source>
        <extracomment>%1 is the most characters a name may have.</extracomment>
        <translation>Der Name einer Beobachtung hat 1 bis %1 Zeichen, darunter kein Steuerzeichen wie Tabulator oder Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The work stopped on an unknown error.</source>
        <translation>Die Arbeit wurde durch einen unbekannten Fehler beendet.</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>Keine Daten zum Speichern vorhanden</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
    <message>
        <source>Loading data from file ...</source>
        <translation>Daten werden aus der Datei geladen ...</translation>
    </message>
    <message>
        <source>Loading data from history ...</source>
        <translation>Daten werden aus dem Verlauf geladen ...</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &apos;No&apos; to load project the file or click &apos;Yes&apos; and use the Save button to save your data.</source>
        <translation>Sollen die Daten gespeichert werden? „Nein“ klicken, um die Projektdatei zu laden, oder „Ja“ klicken und die Daten mit der Schaltfläche „Sichern“ speichern.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Writing %1 ...</source>
        <translation>%1 wird geschrieben ...</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Bericht geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Total Items: %1</source>
        <translation>Einträge gesamt: %1</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation>Sortierung aufheben</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Aus Gruppierung entfernen</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Nach dieser Spalte gruppieren</translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation>Gruppierungsfeld</translation>
    </message>
    <message>
        <source>Expand all groups</source>
        <translation>Alle Gruppen aufklappen</translation>
    </message>
    <message>
        <source>Collapse all groups</source>
        <translation>Alle Gruppen zuklappen</translation>
    </message>
    <message>
        <source>Remove this column</source>
        <translation>Diese Spalte entfernen</translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation>Spaltenauswahl</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter builder...</source>
        <translation>Filtereditor...</translation>
    </message>
</context>
<context>
    <name>RowCommands</name>
    <message>
        <source>Repin selected item</source>
        <translation>Ausgewählten Eintrag repinnen</translation>
    </message>
    <message>
        <source>Copy selected items to clipboard</source>
        <translation>Ausgewählte Einträge in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy all to clipboard</source>
        <translation>Alles in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Delete selected row(s)</source>
        <translation>Ausgewählte Zeile(n) löschen</translation>
    </message>
    <message>
        <source>Clear all data</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>Reset columns</source>
        <translation>Spalten zurücksetzen</translation>
    </message>
    <message>
        <source>Clear all data?</source>
        <translation>Alle Daten löschen?</translation>
    </message>
    <message>
        <source>Clear selected data?</source>
        <translation>Ausgewählte Daten löschen?</translation>
    </message>
    <message>
        <source>Copying %1 rows ...</source>
        <extracomment>%1 is more than 100,000, written with English thousands separators.</extracomment>
        <translation>%1 Zeilen werden kopiert ...</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Software Title: Vantorel</source>
        <translation>Programm: Vantorel</translation>
    </message>
    <message>
        <source>Vantorel is an &lt;b&gt;Orvalen&lt;/b&gt; product.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Vantorel ist ein Produkt von &lt;b&gt;Orvalen&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Icons Licensed for Commercial-use Free found at:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Symbole, kommerziell frei nutzbar, zu finden bei:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Not opened (not a web address): %1</source>
        <translation>Nicht geöffnet (keine Webadresse): %1</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &quot;YES&quot; and use the Save button to save the data, or click &quot;NO&quot; to close the software.</source>
        <translation>Sollen die Daten gespeichert werden? „Ja“ klicken und die Daten mit der Schaltfläche „Sichern“ speichern, oder „Nein“ klicken, um das Programm zu schließen.</translation>
    </message>
    <message>
        <source> Welcome </source>
        <translation> Willkommen </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Vantorel</source>
        <translation>Vantorel schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the help pages in your browser</source>
        <translation>Die Hilfeseiten im Browser öffnen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>Über Vantorel</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the running harvest or load</source>
        <translation>Den laufenden Abruf oder Ladevorgang abbrechen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Pages a harvest fetches at once</source>
        <translation>Seiten, die ein Abruf gleichzeitig lädt</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Keep every harvest in the history</source>
        <translation>Jeden Abruf im Verlauf speichern</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Show the pictures of the pins, boards and pinners</source>
        <translation>Die Bilder der Pins, Pinnwände und Pinner anzeigen</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source> History </source>
        <translation> Verlauf </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Page loading, please wait ...</source>
        <translation>Seite wird geladen, bitte warten ...</translation>
    </message>
</context>
<context>
    <name>TVersionForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The Vantorel New Version Alert</source>
        <translation>Neue Version von Vantorel</translation>
    </message>
    <message>
        <source>There is a new version update available for download. Click the link below to learn how to download and install the latest version.</source>
        <translation>Eine neue Version steht zum Herunterladen bereit. Der Link unten zeigt, wie die neueste Version heruntergeladen und installiert wird.</translation>
    </message>
    <message>
        <source>A New Software Version is Available ...</source>
        <translation>Eine neue Programmversion ist verfügbar ...</translation>
    </message>
    <message>
        <source>Click Here to Close Software and go to the  Download Page</source>
        <translation>Hier klicken: Programm schließen, zur Download-Seite</translation>
    </message>
    <message>
        <source>Installed Version: %1</source>
        <translation>Installierte Version: %1</translation>
    </message>
    <message>
        <source>Available Version: %1</source>
        <translation>Verfügbare Version: %1</translation>
    </message>
</context>
<context>
    <name>TextBrowserView</name>
    <message>
        <source>The page could not be loaded: %1</source>
        <extracomment>%1 is Qt&apos;s reason, which may be English.</extracomment>
        <translation>Die Seite konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>TrendPane</name>
    <message>
        <source>run %1 of %2</source>
        <extracomment>%1 is the run&apos;s id, %2 when it started.</extracomment>
        <translation>Lauf %1 vom %2</translation>
    </message>
    <message>
        <source>%1: %2 against %3</source>
        <extracomment>%1 is the kind and query, %2 and %3 the two runs (&quot;run 12 of 2026-12-07 09:00&quot;).</extracomment>
        <translation>%1: %2 gegenüber %3</translation>
    </message>
    <message>
        <source>
The runs went to different depths (Max Results %1 and %2): an item of the deeper run ranked past the other&apos;s last row is &quot;outside&quot;, not new or gone.</source>
        <extracomment>&quot;outside&quot;, &quot;new&quot; and &quot;gone&quot; are the Status column&apos;s words, which stay English.</extracomment>
        <translation>
Die Läufe reichten unterschiedlich tief (Max. Treffer %1 und %2): Ein Eintrag des tieferen Laufs, der hinter der letzten Zeile des anderen steht, ist „outside“, nicht „new“ oder „gone“.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 over %n runs, %3 back to %4</source>
        <extracomment>%1 is the kind and query, %2 the count, %n how many runs (two or more), %3 and %4 the newest and the oldest run.</extracomment>
        <translation>
            <numerusform>%1: %2 über %n Lauf, %3 zurück bis %4</numerusform>
            <numerusform>%1: %2 über %n Läufe, %3 zurück bis %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Trend over runs</source>
        <translation>Trend über Läufe</translation>
    </message>
    <message>
        <source>How many runs before the chosen one to follow:</source>
        <translation>Wie viele Läufe vor dem gewählten verfolgt werden:</translation>
    </message>
    <message>
        <source>Compare two runs, or a run with the one before it, or follow a run&apos;s trend over the runs before it, to see how their items moved.</source>
        <translation>Zwei Läufe vergleichen, einen Lauf mit seinem vorigen, oder den Trend eines Laufs über die Läufe davor verfolgen, um zu sehen, wie sich ihre Einträge bewegt haben.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Comparing runs %1 and %2 ...</source>
        <translation>Läufe %1 und %2 werden verglichen ...</translation>
    </message>
    <message>
        <source>Comparing run %1 with the run before it ...</source>
        <translation>Lauf %1 wird mit dem vorigen Lauf verglichen ...</translation>
    </message>
    <message>
        <source>Following run %1 over the runs before it ...</source>
        <translation>Lauf %1 wird über die vorigen Läufe verfolgt ...</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Bericht…</translation>
    </message>
</context>
<context>
    <name>WatchDialog</name>
    <message>
        <source>only when asked</source>
        <translation>nur manuell</translation>
    </message>
    <message>
        <source> days</source>
        <extracomment>After the number of days; keep the space in front.</extracomment>
        <translation> Tage</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Abfrage:</translation>
    </message>
    <message>
        <source>One search phrase a line</source>
        <translation>Eine Suchphrase pro Zeile</translation>
    </message>
    <message>
        <source>&amp;Phrases:</source>
        <translation>&amp;Phrasen:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <translation>&amp;Intervall:</translation>
    </message>
    <message>
        <source>&amp;Max Results:</source>
        <translation>&amp;Max. Treffer:</translation>
    </message>
    <message>
        <source>P&amp;arallel:</source>
        <translation>P&amp;arallel:</translation>
    </message>
    <message>
        <source>One rule a line, e.g. repins+20%</source>
        <translation>Eine Regel pro Zeile, z. B. repins+20%</translation>
    </message>
    <message>
        <source>Alert &amp;rules:</source>
        <translation>Alarm&amp;regeln:</translation>
    </message>
</context>
<context>
    <name>WatchListPane</name>
    <message>
        <source>due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>when asked</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>Add from tab</source>
        <translation>Aus Tab hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Jetzt ausführen</translation>
    </message>
    <message>
        <source>Run due</source>
        <translation>Fällige ausführen</translation>
    </message>
    <message>
        <source>Add watch</source>
        <translation>Beobachtung hinzufügen</translation>
    </message>
    <message>
        <source>Select the watch to edit</source>
        <translation>Die zu bearbeitende Beobachtung auswählen</translation>
    </message>
    <message>
        <source>Edit watch</source>
        <translation>Beobachtung bearbeiten</translation>
    </message>
    <message>
        <source>Delete the watch &quot;%1&quot;?</source>
        <translation>Die Beobachtung „%1“ löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected watches?</source>
        <translation>
            <numerusform>Die %n ausgewählte Beobachtung löschen?</numerusform>
            <numerusform>Die %n ausgewählten Beobachtungen löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the watches to run</source>
        <translation>Die auszuführenden Beobachtungen auswählen</translation>
    </message>
    <message>
        <source>No watch is due</source>
        <translation>Keine Beobachtung ist fällig</translation>
    </message>
    <message>
        <source>%1: the alerts did not go out. %2</source>
        <extracomment>%1 is the watch&apos;s name, %2 why the alerts did not go out (may be English).</extracomment>
        <translation>%1: Die Alarme wurden nicht versandt. %2</translation>
    </message>
</context>
</TS>
