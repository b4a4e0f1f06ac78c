<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AlertChannels</name>
    <message>
        <source>Desktop notification</source>
        <translation>Notification de bureau</translation>
    </message>
    <message>
        <source>Webhook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>the count rose by at least N percent since the watch&apos;s previous run (it was above 0 there)</source>
        <translation>le compteur a augmenté d&apos;au moins N pour cent depuis l&apos;exécution précédente de la surveillance (il y était supérieur à 0)</translation>
    </message>
    <message>
        <source>the count rose by at least N since the watch&apos;s previous run</source>
        <translation>le compteur a augmenté d&apos;au moins N depuis l&apos;exécution précédente de la surveillance</translation>
    </message>
    <message>
        <source>the item ranks N or better, and the previous run did not list it or ranked it below N</source>
        <translation>l&apos;élément est classé N ou mieux, et l&apos;exécution précédente ne le listait pas ou le classait après N</translation>
    </message>
    <message>
        <source>the latest change per day of the sorted count is at least K times the mean of the item&apos;s previous (up to 4) steps, a mean above 0</source>
        <translation>la dernière variation par jour du compteur de tri vaut au moins K fois la moyenne des pas précédents (jusqu&apos;à 4) de l&apos;élément, une moyenne supérieure à 0</translation>
    </message>
</context>
<context>
    <name>AlertSettings</name>
    <message>
        <source>The webhook is not an http(s) address.</source>
        <translation>Le webhook n&apos;est pas une adresse http(s).</translation>
    </message>
    <message>
        <source>The webhook at %1 must be an https address: http goes only to this machine.</source>
        <extracomment>%1 is the webhook&apos;s host.</extracomment>
        <translation>Le webhook sur %1 doit être une adresse https&#xa0;: http ne va que vers cette machine.</translation>
    </message>
    <message>
        <source>An e-mail needs %1 in [ALERTS].</source>
        <extracomment>%1 names the missing keys of the settings file, e.g. &quot;MailTo, SmtpServer&quot; (they stay as they are).</extracomment>
        <translation>Un courriel nécessite %1 dans [ALERTS].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse électronique.</translation>
    </message>
    <message>
        <source>The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login.</source>
        <translation>Le serveur SMTP doit être smtp://HOST:PORT ou smtps://HOST:PORT, sans identifiant.</translation>
    </message>
</context>
<context>
    <name>AlertsDialog</name>
    <message>
        <source>%1: sent.</source>
        <extracomment>%1 is the channel, e.g. &quot;Webhook&quot;; %2 the reason, which may be English.</extracomment>
        <translation>%1&#xa0;: envoi réussi.</translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <translation>%1&#xa0;: envoi ignoré. %2</translation>
    </message>
    <message>
        <source>%1: failed. %2</source>
        <translation>%1&#xa0;: échec de l&apos;envoi. %2</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Show a &amp;desktop notification</source>
        <translation>Afficher une notification de &amp;bureau</translation>
    </message>
    <message>
        <source>the login at the server</source>
        <translation>l&apos;identifiant sur le serveur</translation>
    </message>
    <message>
        <source>Send a &amp;test</source>
        <translation>Envoyer un &amp;test</translation>
    </message>
    <message>
        <source>&amp;Webhook:</source>
        <translation>&amp;Webhook&#xa0;:</translation>
    </message>
    <message>
        <source>Mail &amp;to:</source>
        <translation>&amp;Destinataires&#xa0;:</translation>
    </message>
    <message>
        <source>Mail &amp;from:</source>
        <translation>&amp;Expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP &amp;server:</source>
        <translation>&amp;Serveur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP &amp;user:</source>
        <translation>&amp;Utilisateur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>The SMTP password comes from the system keyring (service &quot;Vantorel&quot;, key &quot;USER@SERVER&quot;) or from ~/.netrc, never from the settings file. smtp:// to another machine goes only over STARTTLS.</source>
        <translation>Le mot de passe SMTP provient du trousseau du système (service «&#xa0;Vantorel&#xa0;», clé «&#xa0;USER@SERVER&#xa0;») ou de ~/.netrc, jamais du fichier de paramètres. smtp:// vers une autre machine ne passe que par STARTTLS.</translation>
    </message>
    <message>
        <source>Sending a test …</source>
        <translation>Envoi d&apos;un test…</translation>
    </message>
    <message>
        <source>No channel is configured.</source>
        <translation>Aucun canal n&apos;est configuré.</translation>
    </message>
    <message>
        <source>Attach the run&apos;s &amp;report to the e-mail (PDF)</source>
        <translation>Joindre le &amp;rapport de l&apos;exécution au courriel (PDF)</translation>
    </message>
</context>
<context>
    <name>AlertsPane</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Compare the alert&apos;s run with the run before it, the item selected</source>
        <translation>Comparer l&apos;exécution de l&apos;alerte à la précédente, l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Alerts…</source>
        <translation>Alertes…</translation>
    </message>
    <message>
        <source>Where your alert messages go: a desktop notification, a webhook, an e-mail</source>
        <translation>Où vont vos messages d&apos;alerte&#xa0;: une notification de bureau, un webhook, un courriel</translation>
    </message>
    <message>
        <source>Select the alert to open</source>
        <translation>Sélectionnez l&apos;alerte à ouvrir</translation>
    </message>
</context>
<context>
    <name>BackgroundWrite</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ChartFigures</name>
    <message>
        <source>%1, logarithmic scale</source>
        <extracomment>The value axis&apos;s title: %1 is what the values are, e.g. &quot;Repins&quot;.</extracomment>
        <translation>%1, échelle logarithmique</translation>
    </message>
    <message>
        <source>%1, linear scale</source>
        <translation>%1, échelle linéaire</translation>
    </message>
    <message>
        <source>Top %1 by %2: %3</source>
        <extracomment>%1 is how many items (20), %2 the count, e.g. &quot;Repins&quot;, %3 the run: its kind, query and day.</extracomment>
        <translation>Les %1 premiers par %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Largest rises of %1 from %2 to %3</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 and %3 are the two runs&apos; days.</extracomment>
        <translation>%1&#xa0;: plus fortes hausses du %2 au %3</translation>
    </message>
    <message>
        <source>%1 change</source>
        <extracomment>The value axis of the rises: %1 is the count, e.g. &quot;Repins&quot;.</extracomment>
        <translation>Variation (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Items per category: %1</source>
        <extracomment>%1 is the run: its kind, query and day.</extracomment>
        <translation>Éléments par catégorie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>%1 over time: %2</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 the kind and query of the runs.</extracomment>
        <translation>%1 au fil du temps&#xa0;: %2</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécution</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>Échelle &amp;logarithmique</translation>
    </message>
    <message>
        <source>Choose a chart from the Chart menu beside the runs.</source>
        <translation>Choisissez un graphique dans le menu Graphique, à côté des exécutions.</translation>
    </message>
    <message>
        <source>&amp;By:</source>
        <translation>&amp;Par&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as %1 ...</source>
        <extracomment>%1 is PNG or SVG.</extracomment>
        <translation>Enregistrer en %1...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading the history for the chart ...</source>
        <translation>Lecture de l&apos;historique pour le graphique...</translation>
    </message>
    <message>
        <source>%1 Files (*.%1)|*.%1</source>
        <extracomment>The file dialog&apos;s filter: %1 is PNG or SVG; keep &quot;|*.%1&quot; at the end as it is.</extracomment>
        <translation>Fichiers %1 (*.%1)|*.%1</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Graphique enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>ChartTypes</name>
    <message>
        <source>Top 20 of the run</source>
        <translation>Les 20 premiers de l&apos;exécution</translation>
    </message>
    <message>
        <source>Movers between the two runs</source>
        <translation>Plus fortes hausses entre les deux exécutions</translation>
    </message>
    <message>
        <source>Items per category</source>
        <translation>Éléments par catégorie</translation>
    </message>
    <message>
        <source>Selected items over time</source>
        <translation>Éléments sélectionnés au fil du temps</translation>
    </message>
</context>
<context>
    <name>ColumnChooser</name>
    <message>
        <source>Customize columns</source>
        <translation>Personnaliser les colonnes</translation>
    </message>
</context>
<context>
    <name>DemoHistory</name>
    <message>
        <source>Preparing the demonstration history: %1, day %2</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Popular Pins&quot;; %2 the day, from -21 to 0.</extracomment>
        <translation>Préparation de l&apos;historique de démonstration&#xa0;: %1, jour %2</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>Aucune donnée à enregistrer</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>%1 cell was longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <extracomment>%1 is how many cells (with English thousands separators), %2 the most characters a cell holds.</extracomment>
        <translation>%1 cellule dépassait %2 caractères, le maximum que contient une cellule de tableur, et a été tronquée.</translation>
    </message>
    <message>
        <source>%1 cells were longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <translation>%1 cellules dépassaient %2 caractères, le maximum que contient une cellule de tableur, et ont été tronquées.</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Export to HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter en Excel</translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation>Exporter en texte</translation>
    </message>
    <message>
        <source>Export to Excel 2007+ (XLSX)</source>
        <translation>Exporter en Excel 2007+ (XLSX)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Web page Files (*.HTML)|*.HTML</source>
        <translation>Fichiers de page web (*.HTML)|*.HTML</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.XLS)|*.XLS</source>
        <translation>Fichiers Microsoft Excel (*.XLS)|*.XLS</translation>
    </message>
    <message>
        <source>Text Files (*.TXT)|*.TXT</source>
        <translation>Fichiers texte (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>Excel Workbook Files (*.XLSX)|*.XLSX</source>
        <translation>Fichiers de classeur Excel (*.XLSX)|*.XLSX</translation>
    </message>
    <message>
        <source>CSV Files (*.CSV)|*.CSV</source>
        <translation>Fichiers CSV (*.CSV)|*.CSV</translation>
    </message>
    <message>
        <source>JSON Files (*.JSON)|*.JSON</source>
        <translation>Fichiers JSON (*.JSON)|*.JSON</translation>
    </message>
    <message>
        <source>Popular Pins Project Files (*.PPPF)|*.PPPF</source>
        <translation>Fichiers de projet Épingles populaires (*.PPPF)|*.PPPF</translation>
    </message>
    <message>
        <source>Popular Boards Project Files (*.PBPF)|*.PBPF</source>
        <translation>Fichiers de projet Tableaux populaires (*.PBPF)|*.PBPF</translation>
    </message>
    <message>
        <source>Top Pinners Project Files (*.TPPF)|*.TPPF</source>
        <translation>Fichiers de projet Meilleurs pinners (*.TPPF)|*.TPPF</translation>
    </message>
    <message>
        <source>Keyword Search Project Files (*.KSPF)|*.KSPF</source>
        <translation>Fichiers de projet Recherche par mot-clé (*.KSPF)|*.KSPF</translation>
    </message>
    <message>
        <source>HTML or PDF report (*.html *.pdf)|*.html;*.pdf</source>
        <translation>Rapport HTML ou PDF (*.html *.pdf)|*.html;*.pdf</translation>
    </message>
</context>
<context>
    <name>FilterBuilderDialog</name>
    <message>
        <source>Filter builder</source>
        <translation>Générateur de filtre</translation>
    </message>
    <message>
        <source>AND: rows that pass every condition</source>
        <translation>ET&#xa0;: les lignes qui remplissent toutes les conditions</translation>
    </message>
    <message>
        <source>OR: rows that pass any condition</source>
        <translation>OU&#xa0;: les lignes qui remplissent au moins une condition</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Ajouter une condition</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Supprimer cette condition</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Switch the filter on or off</source>
        <translation>Activer ou désactiver le filtre</translation>
    </message>
    <message>
        <source>&lt;Filter is Empty&gt;</source>
        <translation>&lt;Filtre vide&gt;</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>commence par</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>se termine par</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not blank</source>
        <translation>n&apos;est pas vide</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
</context>
<context>
    <name>GridAndGallery</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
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
        <translation>&lt;Aucune donnée à afficher&gt;</translation>
    </message>
</context>
<context>
    <name>GroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Faites glisser un en-tête de colonne ici pour grouper selon cette colonne</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Retirer du groupement</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
</context>
<context>
    <name>HarvestPage</name>
    <message>
        <source>Save to project file</source>
        <translation>Enregistrer dans un fichier de projet</translation>
    </message>
    <message>
        <source>Load project file</source>
        <translation>Charger un fichier de projet</translation>
    </message>
    <message>
        <source>Append project file</source>
        <translation>Ajouter un fichier de projet</translation>
    </message>
</context>
<context>
    <name>HarvestRun</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page panel during a harvest: the list page %1 of %2.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Pin %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Épingle %1 sur %2</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Tableau %1 sur %2</translation>
    </message>
    <message>
        <source>Pinner %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Pinner %1 sur %2</translation>
    </message>
    <message>
        <source>Waiting for the site (%1 s) ...</source>
        <extracomment>%1 is how many seconds the site asked to wait.</extracomment>
        <translation>Attente du site (%1&#xa0;s)...</translation>
    </message>
</context>
<context>
    <name>HarvestTab</name>
    <message>
        <source>Keyword Phrase:</source>
        <translation>Mots-clés&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Extract By:</source>
        <translation>Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Max Results:</source>
        <translation>Résultats max.&#xa0;:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Trends</source>
        <translation>Tendances</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Surveillances</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Query, kind, outcome or user ...</source>
        <translation>Requête, type, résultat ou utilisateur...</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare with previous</source>
        <translation>Comparer à la précédente</translation>
    </message>
    <message>
        <source>Trend over runs…</source>
        <translation>Tendance des exécutions…</translation>
    </message>
    <message>
        <source>Select the run to open</source>
        <translation>Sélectionnez l&apos;exécution à ouvrir</translation>
    </message>
    <message>
        <source>Delete the selected run?</source>
        <translation>Supprimer l&apos;exécution sélectionnée&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected runs?</source>
        <translation>
            <numerusform>Supprimer %n exécution sélectionnée&#xa0;?</numerusform>
            <numerusform>Supprimer les %n exécutions sélectionnées&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select two runs of one kind to compare</source>
        <translation>Sélectionnez deux exécutions d&apos;un même type à comparer</translation>
    </message>
    <message>
        <source>Select the run to compare with the one before it</source>
        <translation>Sélectionnez l&apos;exécution à comparer à la précédente</translation>
    </message>
    <message>
        <source>Select the run to follow over the runs before it</source>
        <translation>Sélectionnez l&apos;exécution à suivre sur les exécutions précédentes</translation>
    </message>
    <message>
        <source>Select the run to chart</source>
        <translation>Sélectionnez l&apos;exécution à représenter en graphique</translation>
    </message>
    <message>
        <source>Select the two runs to chart</source>
        <translation>Sélectionnez les deux exécutions à représenter en graphique</translation>
    </message>
    <message>
        <source>Select 1 to %1 items with a Pinterest link in the trend table, or in a tab a run was opened into</source>
        <extracomment>%1 is the most items a chart follows (10).</extracomment>
        <translation>Sélectionnez de 1 à %1 éléments ayant un lien Pinterest dans la table des tendances, ou dans un onglet où une exécution a été ouverte</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exéc.</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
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
        <translation>Début</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Requête</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échue</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Max results</source>
        <translation>Rés. max.</translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation>Tous les (j)</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Dernière exécution</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Last outcome</source>
        <translation>Dernier résultat</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>J&apos;aime</translation>
    </message>
    <message>
        <source>Repins</source>
        <translation>Réépinglages</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Popular Pins</source>
        <translation>Épingles populaires</translation>
    </message>
    <message>
        <source> Popular Pins </source>
        <translation> Épingles populaires </translation>
    </message>
    <message>
        <source>Popular Boards</source>
        <translation>Tableaux populaires</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Followers</source>
        <translation>Abonnés</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Épingles</translation>
    </message>
    <message>
        <source>Top Pinners</source>
        <translation>Top pinners</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biographie</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Abonnements</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>Keyword Search</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation>%1 avant</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 actuel</translation>
    </message>
    <message>
        <source>%1 change</source>
        <translation>Variation (%1)</translation>
    </message>
    <message>
        <source>%1 per day</source>
        <translation>%1 par jour</translation>
    </message>
    <message>
        <source>%1 growth %</source>
        <translation>%1 croissance %</translation>
    </message>
    <message>
        <source>Rank before</source>
        <translation>Rang avant</translation>
    </message>
    <message>
        <source>Rank now</source>
        <translation>Rang actuel</translation>
    </message>
    <message>
        <source>Rank change</source>
        <translation>Variation du rang</translation>
    </message>
    <message>
        <source>Runs listed</source>
        <translation>Exécutions listées</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
</context>
<context>
    <name>LockedTask</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>There is no data to preview</source>
        <translation>Aucune donnée à prévisualiser</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>%1, run %2, rank %3: </source>
        <extracomment>The start of a message about a history&apos;s row: %1 is the history, %2 the run, %3 the rank.</extracomment>
        <translation>%1, exécution %2, rang %3&#xa0;: </translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <extracomment>The start of a message about a file&apos;s line: %1 is the file&apos;s name, %2 the line.</extracomment>
        <translation>%1, ligne %2&#xa0;: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number for the column &quot;%2&quot;</source>
        <extracomment>%1 is the text given, %2 the column&apos;s caption.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valide pour la colonne «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in column &quot;%2&quot; is not a number.</source>
        <extracomment>Follows where in the file: %1 is the text read, %2 the column&apos;s caption.</extracomment>
        <translation>«&#xa0;%1&#xa0;» dans la colonne «&#xa0;%2&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its watch &quot;%2&quot; that ended done in %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the watch&apos;s name, %3 the history.</extracomment>
        <translation>Dans %3, aucune exécution antérieure à l&apos;exécution %1 de sa surveillance «&#xa0;%2&#xa0;» ne s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its kind, query and Max Results that ended done in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>Dans %2, aucune exécution antérieure à l&apos;exécution %1 avec les mêmes type, requête et Résultats max. ne s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet. Please check your connection and try again.</source>
        <translation>Une erreur s&apos;est produite lors de la connexion à Internet. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet through the proxy %1. Please check your connection and try again.</source>
        <extracomment>%1 is the proxy&apos;s address.</extracomment>
        <translation>Une erreur s&apos;est produite lors de la connexion à Internet via le proxy %1. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>The process has been aborted.</source>
        <translation>Le traitement a été interrompu.</translation>
    </message>
    <message>
        <source>No results were found</source>
        <translation>Aucun résultat trouvé</translation>
    </message>
    <message>
        <source>Enter a keyword search phrase</source>
        <translation>Saisissez une expression de recherche</translation>
    </message>
    <message>
        <source>the stored %1 are not the JSON that Vantorel writes.</source>
        <extracomment>Follows where in the history: %1 is &quot;texts&quot; or &quot;counts&quot;, which stay as they are.</extracomment>
        <translation>les %1 stockés ne sont pas le JSON qu&apos;écrit Vantorel.</translation>
    </message>
    <message>
        <source>%1 fields, but the table has %2 columns.</source>
        <extracomment>Follows where in the file: %1 and %2 are numbers, the second one above 1.</extracomment>
        <translation>%1 champs, mais la table a %2 colonnes.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>Impossible d&apos;utiliser %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No history at %1</source>
        <translation>Aucun historique à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>The address of %1 holds a password. Passwords do not go into addresses: put it in ~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD variable.</source>
        <extracomment>%1 is the server; ~/.pgpass, PGPASSFILE and PGPASSWORD stay as they are.</extracomment>
        <translation>L&apos;adresse de %1 contient un mot de passe. Les mots de passe n&apos;ont pas leur place dans les adresses&#xa0;: mettez-le dans ~/.pgpass (ou dans le fichier que désigne PGPASSFILE) ou dans la variable PGPASSWORD.</translation>
    </message>
    <message>
        <source>Cannot use the address of %1: %2.</source>
        <extracomment>%1 is the server, %2 the reason.</extracomment>
        <translation>Impossible d&apos;utiliser l&apos;adresse de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vantorel; it is opened read-only.</source>
        <translation>%1 a été écrit par une version plus récente de Vantorel&#xa0;; il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot record this harvest in %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>Impossible d&apos;enregistrer cette collecte dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no run %1 in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>Il n&apos;y a pas d&apos;exécution %1 dans %2.</translation>
    </message>
    <message>
        <source>There is no watch &quot;%1&quot; in %2.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>Il n&apos;y a pas de surveillance «&#xa0;%1&#xa0;» dans %2.</translation>
    </message>
    <message>
        <source>Only runs of one kind compare; these are of %1 and of %2.</source>
        <extracomment>%1 and %2 are two kinds&apos; table names, e.g. &quot;Popular Pins&quot;.</extracomment>
        <translation>Seules des exécutions d&apos;un même type se comparent&#xa0;; celles-ci sont de type %1 et %2.</translation>
    </message>
    <message>
        <source>Runs of %1 have no categories to chart.</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Top Pinners&quot;.</extracomment>
        <translation>Les exécutions de type %1 n&apos;ont pas de catégories à représenter.</translation>
    </message>
    <message>
        <source>No run of the kind and query of run %1 in %2 holds %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history, %3 the items&apos; Pinterest addresses.</extracomment>
        <translation>Dans %2, aucune exécution de même type et de même requête que l&apos;exécution %1 ne contient %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no alert rule: %2.</source>
        <extracomment>%1 is the rule as given, %2 the reason.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une règle d&apos;alerte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%2 has a watch named &quot;%1&quot; already.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>%2 contient déjà une surveillance nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Pas d&apos;image&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No picture from %1: %2.</source>
        <extracomment>%1 is the picture&apos;s address, %2 the reason.</extracomment>
        <translation>Pas d&apos;image de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>A watch&apos;s name is 1 to %1 characters, none of them a control character such as a tab or a line break.</source>
        <extracomment>%1 is the most characters a name may have.</extracomment>
        <translation>Le nom d&apos;une surveillance compte de 1 à %1 caractères, sans caractère de contrôle tel qu&apos;une tabulation ou un saut de ligne.</translation>
    </message>
    <message>
        <source>The work stopped on an unknown error.</source>
        <translation>Le travail s&apos;est arrêté sur une erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>Aucune donnée à enregistrer</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Loading data from file ...</source>
        <translation>Chargement des données du fichier...</translation>
    </message>
    <message>
        <source>Loading data from history ...</source>
        <translation>Chargement des données de l&apos;historique...</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &apos;No&apos; to load project the file or click &apos;Yes&apos; and use the Save button to save your data.</source>
        <translation>Voulez-vous enregistrer vos données&#xa0;? Cliquez sur «&#xa0;Non&#xa0;» pour charger le fichier de projet, ou sur «&#xa0;Oui&#xa0;» puis utilisez le bouton Sauver pour enregistrer vos données.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Writing %1 ...</source>
        <translation>Écriture de %1...</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Rapport écrit dans %1</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Total Items: %1</source>
        <translation>Total des éléments&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation>Supprimer le tri</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Retirer du groupement</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Grouper selon cette colonne</translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation>Zone de groupement</translation>
    </message>
    <message>
        <source>Expand all groups</source>
        <translation>Développer tous les groupes</translation>
    </message>
    <message>
        <source>Collapse all groups</source>
        <translation>Réduire tous les groupes</translation>
    </message>
    <message>
        <source>Remove this column</source>
        <translation>Retirer cette colonne</translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation>Sélecteur de champs</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter builder...</source>
        <translation>Générateur de filtre...</translation>
    </message>
</context>
<context>
    <name>RowCommands</name>
    <message>
        <source>Repin selected item</source>
        <translation>Réépingler l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Copy selected items to clipboard</source>
        <translation>Copier les éléments sélectionnés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy all to clipboard</source>
        <translation>Tout copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Delete selected row(s)</source>
        <translation>Supprimer les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Clear all data</source>
        <translation>Effacer toutes les données</translation>
    </message>
    <message>
        <source>Reset columns</source>
        <translation>Réinitialiser les colonnes</translation>
    </message>
    <message>
        <source>Clear all data?</source>
        <translation>Effacer toutes les données&#xa0;?</translation>
    </message>
    <message>
        <source>Clear selected data?</source>
        <translation>Effacer les données sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Copying %1 rows ...</source>
        <extracomment>%1 is more than 100,000, written with English thousands separators.</extracomment>
        <translation>Copie de %1 lignes...</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Aller à %1</translation>
    </message>
    <message>
        <source>Software Title: Vantorel</source>
        <translation>Logiciel&#xa0;: Vantorel</translation>
    </message>
    <message>
        <source>Vantorel is an &lt;b&gt;Orvalen&lt;/b&gt; product.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Vantorel est un produit &lt;b&gt;Orvalen&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Icons Licensed for Commercial-use Free found at:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Icônes gratuites pour un usage commercial, trouvées sur&#xa0;:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Not opened (not a web address): %1</source>
        <translation>Non ouvert (ce n&apos;est pas une adresse web)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &quot;YES&quot; and use the Save button to save the data, or click &quot;NO&quot; to close the software.</source>
        <translation>Voulez-vous enregistrer vos données&#xa0;? Cliquez sur «&#xa0;Oui&#xa0;» et utilisez le bouton Sauver pour les enregistrer, ou cliquez sur «&#xa0;Non&#xa0;» pour fermer le logiciel.</translation>
    </message>
    <message>
        <source> Welcome </source>
        <translation> Accueil </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Vantorel</source>
        <translation>Fermer Vantorel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the help pages in your browser</source>
        <translation>Ouvrir les pages d&apos;aide dans votre navigateur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>À propos de Vantorel</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop the running harvest or load</source>
        <translation>Arrêter la collecte ou le chargement en cours</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Pages a harvest fetches at once</source>
        <translation>Pages qu&apos;une collecte récupère simultanément</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Keep every harvest in the history</source>
        <translation>Conserver chaque collecte dans l&apos;historique</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Show the pictures of the pins, boards and pinners</source>
        <translation>Afficher les images des épingles, tableaux et pinners</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallèle</translation>
    </message>
    <message>
        <source> History </source>
        <translation> Historique </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Aller à %1</translation>
    </message>
    <message>
        <source>Page loading, please wait ...</source>
        <translation>Chargement de la page, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>TVersionForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The Vantorel New Version Alert</source>
        <translation>Avis de nouvelle version de Vantorel</translation>
    </message>
    <message>
        <source>There is a new version update available for download. Click the link below to learn how to download and install the latest version.</source>
        <translation>Une nouvelle version est disponible au téléchargement. Cliquez sur le lien ci-dessous pour savoir comment télécharger et installer la dernière version.</translation>
    </message>
    <message>
        <source>A New Software Version is Available ...</source>
        <translation>Une nouvelle version du logiciel est disponible...</translation>
    </message>
    <message>
        <source>Click Here to Close Software and go to the  Download Page</source>
        <translation>Cliquez ici pour fermer et aller à la page de téléchargement</translation>
    </message>
    <message>
        <source>Installed Version: %1</source>
        <translation>Version installée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Available Version: %1</source>
        <translation>Version disponible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TextBrowserView</name>
    <message>
        <source>The page could not be loaded: %1</source>
        <extracomment>%1 is Qt&apos;s reason, which may be English.</extracomment>
        <translation>La page n&apos;a pas pu être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TrendPane</name>
    <message>
        <source>run %1 of %2</source>
        <extracomment>%1 is the run&apos;s id, %2 when it started.</extracomment>
        <translation>exécution %1 du %2</translation>
    </message>
    <message>
        <source>%1: %2 against %3</source>
        <extracomment>%1 is the kind and query, %2 and %3 the two runs (&quot;run 12 of 2026-12-07 09:00&quot;).</extracomment>
        <translation>%1&#xa0;: %2 contre %3</translation>
    </message>
    <message>
        <source>
The runs went to different depths (Max Results %1 and %2): an item of the deeper run ranked past the other&apos;s last row is &quot;outside&quot;, not new or gone.</source>
        <extracomment>&quot;outside&quot;, &quot;new&quot; and &quot;gone&quot; are the Status column&apos;s words, which stay English.</extracomment>
        <translation>
Les exécutions sont allées à des profondeurs différentes (Résultats max. %1 et %2)&#xa0;: un élément de l&apos;exécution la plus profonde classé au-delà de la dernière ligne de l&apos;autre est «&#xa0;outside&#xa0;», et non new ou gone.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 over %n runs, %3 back to %4</source>
        <extracomment>%1 is the kind and query, %2 the count, %n how many runs (two or more), %3 and %4 the newest and the oldest run.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 sur %n exécution, de %3 en remontant jusqu&apos;à %4</numerusform>
            <numerusform>%1&#xa0;: %2 sur %n exécutions, de %3 en remontant jusqu&apos;à %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Trend over runs</source>
        <translation>Tendance des exécutions</translation>
    </message>
    <message>
        <source>How many runs before the chosen one to follow:</source>
        <translation>Nombre d&apos;exécutions à suivre avant celle choisie&#xa0;:</translation>
    </message>
    <message>
        <source>Compare two runs, or a run with the one before it, or follow a run&apos;s trend over the runs before it, to see how their items moved.</source>
        <translation>Comparez deux exécutions, ou une exécution avec la précédente, ou suivez la tendance d&apos;une exécution sur les exécutions précédentes, pour voir comment leurs éléments ont évolué.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Comparing runs %1 and %2 ...</source>
        <translation>Comparaison des exécutions %1 et %2...</translation>
    </message>
    <message>
        <source>Comparing run %1 with the run before it ...</source>
        <translation>Comparaison de l&apos;exécution %1 avec la précédente...</translation>
    </message>
    <message>
        <source>Following run %1 over the runs before it ...</source>
        <translation>Suivi de l&apos;exécution %1 sur les exécutions précédentes...</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Rapport…</translation>
    </message>
</context>
<context>
    <name>WatchDialog</name>
    <message>
        <source>only when asked</source>
        <translation>sur demande uniquement</translation>
    </message>
    <message>
        <source> days</source>
        <extracomment>After the number of days; keep the space in front.</extracomment>
        <translation> jours</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Requête&#xa0;:</translation>
    </message>
    <message>
        <source>One search phrase a line</source>
        <translation>Une expression de recherche par ligne</translation>
    </message>
    <message>
        <source>&amp;Phrases:</source>
        <translation>&amp;Expressions&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <translation>&amp;Tous les&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Max Results:</source>
        <translation>Résultats &amp;max.&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;arallel:</source>
        <translation>&amp;Parallèle&#xa0;:</translation>
    </message>
    <message>
        <source>One rule a line, e.g. repins+20%</source>
        <translation>Une règle par ligne, p. ex. repins+20%</translation>
    </message>
    <message>
        <source>Alert &amp;rules:</source>
        <translation>&amp;Règles d&apos;alerte&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WatchListPane</name>
    <message>
        <source>due</source>
        <translation>échue</translation>
    </message>
    <message>
        <source>when asked</source>
        <translation>sur demande</translation>
    </message>
    <message>
        <source>Add from tab</source>
        <translation>Ajouter depuis l&apos;onglet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Run due</source>
        <translation>Lancer les échues</translation>
    </message>
    <message>
        <source>Add watch</source>
        <translation>Ajouter une surveillance</translation>
    </message>
    <message>
        <source>Select the watch to edit</source>
        <translation>Sélectionnez la surveillance à modifier</translation>
    </message>
    <message>
        <source>Edit watch</source>
        <translation>Modifier la surveillance</translation>
    </message>
    <message>
        <source>Delete the watch &quot;%1&quot;?</source>
        <translation>Supprimer la surveillance «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected watches?</source>
        <translation>
            <numerusform>Supprimer %n surveillance sélectionnée&#xa0;?</numerusform>
            <numerusform>Supprimer les %n surveillances sélectionnées&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the watches to run</source>
        <translation>Sélectionnez les surveillances à lancer</translation>
    </message>
    <message>
        <source>No watch is due</source>
        <translation>Aucune surveillance n&apos;est échue</translation>
    </message>
    <message>
        <source>%1: the alerts did not go out. %2</source>
        <extracomment>%1 is the watch&apos;s name, %2 why the alerts did not go out (may be English).</extracomment>
        <translation>%1&#xa0;: les alertes n&apos;ont pas été envoyées. %2</translation>
    </message>
</context>
</TS>
