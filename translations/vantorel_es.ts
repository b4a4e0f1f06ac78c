<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AlertChannels</name>
    <message>
        <source>Desktop notification</source>
        <translation>Notificación de escritorio</translation>
    </message>
    <message>
        <source>Webhook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>the count rose by at least N percent since the watch&apos;s previous run (it was above 0 there)</source>
        <translation>el recuento ha subido al menos un N por ciento desde la ejecución anterior del seguimiento (en la que era mayor que 0)</translation>
    </message>
    <message>
        <source>the count rose by at least N since the watch&apos;s previous run</source>
        <translation>el recuento ha subido al menos N desde la ejecución anterior del seguimiento</translation>
    </message>
    <message>
        <source>the item ranks N or better, and the previous run did not list it or ranked it below N</source>
        <translation>el elemento ocupa el puesto N o uno mejor, y la ejecución anterior no lo incluía o lo situaba por debajo del puesto N</translation>
    </message>
    <message>
        <source>the latest change per day of the sorted count is at least K times the mean of the item&apos;s previous (up to 4) steps, a mean above 0</source>
        <translation>el último cambio diario del recuento por el que se ordena es al menos K veces la media de los pasos anteriores del elemento (hasta 4), siendo esa media mayor que 0</translation>
    </message>
</context>
<context>
    <name>AlertSettings</name>
    <message>
        <source>The webhook is not an http(s) address.</source>
        <translation>El webhook no es una dirección http(s).</translation>
    </message>
    <message>
        <source>The webhook at %1 must be an https address: http goes only to this machine.</source>
        <extracomment>%1 is the webhook&apos;s host.</extracomment>
        <translation>El webhook de %1 debe ser una dirección https: http solo se admite hacia este equipo.</translation>
    </message>
    <message>
        <source>An e-mail needs %1 in [ALERTS].</source>
        <extracomment>%1 names the missing keys of the settings file, e.g. &quot;MailTo, SmtpServer&quot; (they stay as they are).</extracomment>
        <translation>Para enviar correo electrónico hace falta %1 en [ALERTS].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>«%1» no es una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login.</source>
        <translation>El servidor SMTP debe ser smtp://HOST:PORT o smtps://HOST:PORT, sin usuario.</translation>
    </message>
</context>
<context>
    <name>AlertsDialog</name>
    <message>
        <source>%1: sent.</source>
        <extracomment>%1 is the channel, e.g. &quot;Webhook&quot;; %2 the reason, which may be English.</extracomment>
        <translation>%1: se ha enviado.</translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <translation>%1: se ha omitido. %2</translation>
    </message>
    <message>
        <source>%1: failed. %2</source>
        <translation>%1: ha fallado. %2</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Show a &amp;desktop notification</source>
        <translation>Mostrar una notificación de &amp;escritorio</translation>
    </message>
    <message>
        <source>the login at the server</source>
        <translation>el usuario en el servidor</translation>
    </message>
    <message>
        <source>Send a &amp;test</source>
        <translation>Enviar una &amp;prueba</translation>
    </message>
    <message>
        <source>&amp;Webhook:</source>
        <translation>&amp;Webhook:</translation>
    </message>
    <message>
        <source>Mail &amp;to:</source>
        <translation>&amp;Destinatarios:</translation>
    </message>
    <message>
        <source>Mail &amp;from:</source>
        <translation>&amp;Remitente:</translation>
    </message>
    <message>
        <source>SMTP &amp;server:</source>
        <translation>&amp;Servidor SMTP:</translation>
    </message>
    <message>
        <source>SMTP &amp;user:</source>
        <translation>&amp;Usuario SMTP:</translation>
    </message>
    <message>
        <source>The SMTP password comes from the system keyring (service &quot;Vantorel&quot;, key &quot;USER@SERVER&quot;) or from ~/.netrc, never from the settings file. smtp:// to another machine goes only over STARTTLS.</source>
        <translation>La contraseña SMTP se toma del llavero del sistema (servicio «Vantorel», clave «USER@SERVER») o de ~/.netrc, nunca del archivo de configuración. smtp:// hacia otro equipo solo funciona con STARTTLS.</translation>
    </message>
    <message>
        <source>Sending a test …</source>
        <translation>Enviando una prueba…</translation>
    </message>
    <message>
        <source>No channel is configured.</source>
        <translation>No hay ningún canal configurado.</translation>
    </message>
    <message>
        <source>Attach the run&apos;s &amp;report to the e-mail (PDF)</source>
        <translation>Adjuntar el &amp;informe de la ejecución al correo (PDF)</translation>
    </message>
</context>
<context>
    <name>AlertsPane</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Compare the alert&apos;s run with the run before it, the item selected</source>
        <translation>Comparar la ejecución de la alerta con la anterior, con el elemento seleccionado</translation>
    </message>
    <message>
        <source>Alerts…</source>
        <translation>Alertas…</translation>
    </message>
    <message>
        <source>Where your alert messages go: a desktop notification, a webhook, an e-mail</source>
        <translation>Adónde van los mensajes de alerta: una notificación de escritorio, un webhook, un correo electrónico</translation>
    </message>
    <message>
        <source>Select the alert to open</source>
        <translation>Seleccione la alerta que desea abrir</translation>
    </message>
</context>
<context>
    <name>BackgroundWrite</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>ChartFigures</name>
    <message>
        <source>%1, logarithmic scale</source>
        <extracomment>The value axis&apos;s title: %1 is what the values are, e.g. &quot;Repins&quot;.</extracomment>
        <translation>%1, escala logarítmica</translation>
    </message>
    <message>
        <source>%1, linear scale</source>
        <translation>%1, escala lineal</translation>
    </message>
    <message>
        <source>Top %1 by %2: %3</source>
        <extracomment>%1 is how many items (20), %2 the count, e.g. &quot;Repins&quot;, %3 the run: its kind, query and day.</extracomment>
        <translation>Los %1 primeros por %2: %3</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Largest rises of %1 from %2 to %3</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 and %3 are the two runs&apos; days.</extracomment>
        <translation>Mayores subidas de %1 del %2 al %3</translation>
    </message>
    <message>
        <source>%1 change</source>
        <extracomment>The value axis of the rises: %1 is the count, e.g. &quot;Repins&quot;.</extracomment>
        <translation>Cambio de %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(sin categoría)</translation>
    </message>
    <message>
        <source>Items per category: %1</source>
        <extracomment>%1 is the run: its kind, query and day.</extracomment>
        <translation>Elementos por categoría: %1</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>%1 over time: %2</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 the kind and query of the runs.</extracomment>
        <translation>%1 a lo largo del tiempo: %2</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecución</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>Escala &amp;logarítmica</translation>
    </message>
    <message>
        <source>Choose a chart from the Chart menu beside the runs.</source>
        <translation>Elija un gráfico en el menú Gráfico, junto a las ejecuciones.</translation>
    </message>
    <message>
        <source>&amp;By:</source>
        <translation>&amp;Por:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as %1 ...</source>
        <extracomment>%1 is PNG or SVG.</extracomment>
        <translation>Guardar como %1...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading the history for the chart ...</source>
        <translation>Leyendo el historial para el gráfico...</translation>
    </message>
    <message>
        <source>%1 Files (*.%1)|*.%1</source>
        <extracomment>The file dialog&apos;s filter: %1 is PNG or SVG; keep &quot;|*.%1&quot; at the end as it is.</extracomment>
        <translation>Archivos %1 (*.%1)|*.%1</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Gráfico guardado en %1</translation>
    </message>
</context>
<context>
    <name>ChartTypes</name>
    <message>
        <source>Top 20 of the run</source>
        <translation>Los 20 primeros de la ejecución</translation>
    </message>
    <message>
        <source>Movers between the two runs</source>
        <translation>Mayores cambios entre las dos ejecuciones</translation>
    </message>
    <message>
        <source>Items per category</source>
        <translation>Elementos por categoría</translation>
    </message>
    <message>
        <source>Selected items over time</source>
        <translation>Elementos seleccionados a lo largo del tiempo</translation>
    </message>
</context>
<context>
    <name>ColumnChooser</name>
    <message>
        <source>Customize columns</source>
        <translation>Personalizar columnas</translation>
    </message>
</context>
<context>
    <name>DemoHistory</name>
    <message>
        <source>Preparing the demonstration history: %1, day %2</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Popular Pins&quot;; %2 the day, from -21 to 0.</extracomment>
        <translation>Preparando el historial de demostración: %1, día %2</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>No hay datos que guardar</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>%1 cell was longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <extracomment>%1 is how many cells (with English thousands separators), %2 the most characters a cell holds.</extracomment>
        <translation>%1 celda superaba los %2 caracteres, el máximo que admite una celda de hoja de cálculo, y se ha recortado.</translation>
    </message>
    <message>
        <source>%1 cells were longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <translation>%1 celdas superaban los %2 caracteres, el máximo que admite una celda de hoja de cálculo, y se han recortado.</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Export to HTML</source>
        <translation>Exportar a HTML</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation>Exportar a texto</translation>
    </message>
    <message>
        <source>Export to Excel 2007+ (XLSX)</source>
        <translation>Exportar a Excel 2007+ (XLSX)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Exportar a JSON</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Web page Files (*.HTML)|*.HTML</source>
        <translation>Archivos de página web (*.HTML)|*.HTML</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.XLS)|*.XLS</source>
        <translation>Archivos de Microsoft Excel (*.XLS)|*.XLS</translation>
    </message>
    <message>
        <source>Text Files (*.TXT)|*.TXT</source>
        <translation>Archivos de texto (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>Excel Workbook Files (*.XLSX)|*.XLSX</source>
        <translation>Archivos de libro de Excel (*.XLSX)|*.XLSX</translation>
    </message>
    <message>
        <source>CSV Files (*.CSV)|*.CSV</source>
        <translation>Archivos CSV (*.CSV)|*.CSV</translation>
    </message>
    <message>
        <source>JSON Files (*.JSON)|*.JSON</source>
        <translation>Archivos JSON (*.JSON)|*.JSON</translation>
    </message>
    <message>
        <source>Popular Pins Project Files (*.PPPF)|*.PPPF</source>
        <translation>Archivos de proyecto de Pines populares (*.PPPF)|*.PPPF</translation>
    </message>
    <message>
        <source>Popular Boards Project Files (*.PBPF)|*.PBPF</source>
        <translation>Archivos de proyecto de Tableros populares (*.PBPF)|*.PBPF</translation>
    </message>
    <message>
        <source>Top Pinners Project Files (*.TPPF)|*.TPPF</source>
        <translation>Archivos de proyecto de Pinners destacados (*.TPPF)|*.TPPF</translation>
    </message>
    <message>
        <source>Keyword Search Project Files (*.KSPF)|*.KSPF</source>
        <translation>Archivos de proyecto de Búsqueda por palabras clave (*.KSPF)|*.KSPF</translation>
    </message>
    <message>
        <source>HTML or PDF report (*.html *.pdf)|*.html;*.pdf</source>
        <translation>Informe HTML o PDF (*.html *.pdf)|*.html;*.pdf</translation>
    </message>
</context>
<context>
    <name>FilterBuilderDialog</name>
    <message>
        <source>Filter builder</source>
        <translation>Generador de filtros</translation>
    </message>
    <message>
        <source>AND: rows that pass every condition</source>
        <translation>Y: filas que cumplen todas las condiciones</translation>
    </message>
    <message>
        <source>OR: rows that pass any condition</source>
        <translation>O: filas que cumplen alguna condición</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Añadir condición</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Quitar esta condición</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Clear filter</source>
        <translation>Borrar filtro</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personalizar...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Switch the filter on or off</source>
        <translation>Activar o desactivar el filtro</translation>
    </message>
    <message>
        <source>&lt;Filter is Empty&gt;</source>
        <translation>&lt;El filtro está vacío&gt;</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>empieza por</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>termina en</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not blank</source>
        <translation>no está vacío</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
</context>
<context>
    <name>GridAndGallery</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
</context>
<context>
    <name>GridTableView</name>
    <message>
        <source>&lt;No data to display&gt;</source>
        <translation>&lt;No hay datos que mostrar&gt;</translation>
    </message>
</context>
<context>
    <name>GroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Arrastre aquí la cabecera de una columna para agrupar por ella</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Quitar de la agrupación</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
</context>
<context>
    <name>HarvestPage</name>
    <message>
        <source>Save to project file</source>
        <translation>Guardar en archivo de proyecto</translation>
    </message>
    <message>
        <source>Load project file</source>
        <translation>Cargar archivo de proyecto</translation>
    </message>
    <message>
        <source>Append project file</source>
        <translation>Añadir archivo de proyecto</translation>
    </message>
</context>
<context>
    <name>HarvestRun</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page panel during a harvest: the list page %1 of %2.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Pin %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Pin %1 de %2</translation>
    </message>
    <message>
        <source>Board %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Tablero %1 de %2</translation>
    </message>
    <message>
        <source>Pinner %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Pinner %1 de %2</translation>
    </message>
    <message>
        <source>Waiting for the site (%1 s) ...</source>
        <extracomment>%1 is how many seconds the site asked to wait.</extracomment>
        <translation>Esperando al sitio (%1 s)...</translation>
    </message>
</context>
<context>
    <name>HarvestTab</name>
    <message>
        <source>Keyword Phrase:</source>
        <translation>Frase clave:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Extract By:</source>
        <translation>Extraer por:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Max Results:</source>
        <translation>Máx. resultados:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Trends</source>
        <translation>Tendencias</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Seguimientos</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Query, kind, outcome or user ...</source>
        <translation>Consulta, tipo, resultado o usuario...</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare with previous</source>
        <translation>Comparar con anterior</translation>
    </message>
    <message>
        <source>Trend over runs…</source>
        <translation>Tendencia…</translation>
    </message>
    <message>
        <source>Select the run to open</source>
        <translation>Seleccione la ejecución que desea abrir</translation>
    </message>
    <message>
        <source>Delete the selected run?</source>
        <translation>¿Eliminar la ejecución seleccionada?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected runs?</source>
        <translation>
            <numerusform>¿Eliminar la %n ejecución seleccionada?</numerusform>
            <numerusform>¿Eliminar las %n ejecuciones seleccionadas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select two runs of one kind to compare</source>
        <translation>Seleccione dos ejecuciones del mismo tipo para compararlas</translation>
    </message>
    <message>
        <source>Select the run to compare with the one before it</source>
        <translation>Seleccione la ejecución que desea comparar con la anterior</translation>
    </message>
    <message>
        <source>Select the run to follow over the runs before it</source>
        <translation>Seleccione la ejecución que desea seguir a lo largo de las anteriores</translation>
    </message>
    <message>
        <source>Select the run to chart</source>
        <translation>Seleccione la ejecución que desea representar</translation>
    </message>
    <message>
        <source>Select the two runs to chart</source>
        <translation>Seleccione las dos ejecuciones que desea representar</translation>
    </message>
    <message>
        <source>Select 1 to %1 items with a Pinterest link in the trend table, or in a tab a run was opened into</source>
        <extracomment>%1 is the most items a chart follows (10).</extracomment>
        <translation>Seleccione de 1 a %1 elementos con enlace de Pinterest en la tabla de tendencias o en una pestaña en la que se haya abierto una ejecución</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Ejecutado por</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Pend.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Max results</source>
        <translation>Máx. resultados</translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation>Cada (días)</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Última ejecución</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Próxima ejecución</translation>
    </message>
    <message>
        <source>Last outcome</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>Repins</source>
        <translation>Repines</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Popular Pins</source>
        <translation>Pines populares</translation>
    </message>
    <message>
        <source> Popular Pins </source>
        <translation> Pines populares </translation>
    </message>
    <message>
        <source>Popular Boards</source>
        <translation>Tableros populares</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Followers</source>
        <translation>Seguidores</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Pines</translation>
    </message>
    <message>
        <source>Top Pinners</source>
        <translation>Top pinners</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografía</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Siguiendo</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tableros</translation>
    </message>
    <message>
        <source>Keyword Search</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation>%1 antes</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 ahora</translation>
    </message>
    <message>
        <source>%1 change</source>
        <translation>Cambio de %1</translation>
    </message>
    <message>
        <source>%1 per day</source>
        <translation>%1 por día</translation>
    </message>
    <message>
        <source>%1 growth %</source>
        <translation>%1 crecimiento %</translation>
    </message>
    <message>
        <source>Rank before</source>
        <translation>Posición antes</translation>
    </message>
    <message>
        <source>Rank now</source>
        <translation>Posición ahora</translation>
    </message>
    <message>
        <source>Rank change</source>
        <translation>Cambio de posición</translation>
    </message>
    <message>
        <source>Runs listed</source>
        <translation>Ejecuciones listadas</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
</context>
<context>
    <name>LockedTask</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>There is no data to preview</source>
        <translation>No hay datos para la vista previa</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Guardando %1...</translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>%1, run %2, rank %3: </source>
        <extracomment>The start of a message about a history&apos;s row: %1 is the history, %2 the run, %3 the rank.</extracomment>
        <translation>%1, ejecución %2, puesto %3: </translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <extracomment>The start of a message about a file&apos;s line: %1 is the file&apos;s name, %2 the line.</extracomment>
        <translation>%1, línea %2: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number for the column &quot;%2&quot;</source>
        <extracomment>%1 is the text given, %2 the column&apos;s caption.</extracomment>
        <translation>«%1» no es un número válido para la columna «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in column &quot;%2&quot; is not a number.</source>
        <extracomment>Follows where in the file: %1 is the text read, %2 the column&apos;s caption.</extracomment>
        <translation>«%1» de la columna «%2» no es un número.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its watch &quot;%2&quot; that ended done in %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the watch&apos;s name, %3 the history.</extracomment>
        <translation>La ejecución %1 no tiene ninguna ejecución anterior de su seguimiento «%2» terminada como «done» en %3.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its kind, query and Max Results that ended done in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>La ejecución %1 no tiene ninguna ejecución anterior con su tipo, consulta y Máx. resultados terminada como «done» en %2.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet. Please check your connection and try again.</source>
        <translation>Se ha producido un error al conectar con Internet. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet through the proxy %1. Please check your connection and try again.</source>
        <extracomment>%1 is the proxy&apos;s address.</extracomment>
        <translation>Se ha producido un error al conectar con Internet a través del proxy %1. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The process has been aborted.</source>
        <translation>Se ha detenido el proceso.</translation>
    </message>
    <message>
        <source>No results were found</source>
        <translation>No se han encontrado resultados</translation>
    </message>
    <message>
        <source>Enter a keyword search phrase</source>
        <translation>Introduzca una frase de búsqueda</translation>
    </message>
    <message>
        <source>the stored %1 are not the JSON that Vantorel writes.</source>
        <extracomment>Follows where in the history: %1 is &quot;texts&quot; or &quot;counts&quot;, which stay as they are.</extracomment>
        <translation>los %1 almacenados no son el JSON que escribe Vantorel.</translation>
    </message>
    <message>
        <source>%1 fields, but the table has %2 columns.</source>
        <extracomment>Follows where in the file: %1 and %2 are numbers, the second one above 1.</extracomment>
        <translation>%1 campos, pero la tabla tiene %2 columnas.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>No se puede usar %1: %2</translation>
    </message>
    <message>
        <source>No history at %1</source>
        <translation>No hay ningún historial en %1</translation>
    </message>
    <message>
        <source>The address of %1 holds a password. Passwords do not go into addresses: put it in ~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD variable.</source>
        <extracomment>%1 is the server; ~/.pgpass, PGPASSFILE and PGPASSWORD stay as they are.</extracomment>
        <translation>La dirección de %1 contiene una contraseña. Las contraseñas no van en las direcciones: póngala en ~/.pgpass (o en el archivo que indique PGPASSFILE) o en la variable PGPASSWORD.</translation>
    </message>
    <message>
        <source>Cannot use the address of %1: %2.</source>
        <extracomment>%1 is the server, %2 the reason.</extracomment>
        <translation>No se puede usar la dirección de %1: %2.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vantorel; it is opened read-only.</source>
        <translation>%1 se escribió con una versión más reciente de Vantorel; se abre en modo de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot record this harvest in %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>No se puede registrar esta recopilación en %1: %2</translation>
    </message>
    <message>
        <source>There is no run %1 in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>No existe la ejecución %1 en %2.</translation>
    </message>
    <message>
        <source>There is no watch &quot;%1&quot; in %2.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>No existe el seguimiento «%1» en %2.</translation>
    </message>
    <message>
        <source>Only runs of one kind compare; these are of %1 and of %2.</source>
        <extracomment>%1 and %2 are two kinds&apos; table names, e.g. &quot;Popular Pins&quot;.</extracomment>
        <translation>Solo se pueden comparar ejecuciones del mismo tipo; estas son de %1 y de %2.</translation>
    </message>
    <message>
        <source>Runs of %1 have no categories to chart.</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Top Pinners&quot;.</extracomment>
        <translation>Las ejecuciones de %1 no tienen categorías que representar.</translation>
    </message>
    <message>
        <source>No run of the kind and query of run %1 in %2 holds %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history, %3 the items&apos; Pinterest addresses.</extracomment>
        <translation>Ninguna ejecución del tipo y la consulta de la ejecución %1 en %2 contiene %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no alert rule: %2.</source>
        <extracomment>%1 is the rule as given, %2 the reason.</extracomment>
        <translation>«%1» no es una regla de alerta: %2.</translation>
    </message>
    <message>
        <source>%2 has a watch named &quot;%1&quot; already.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>%2 ya tiene un seguimiento llamado «%1».</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Sin imagen: %1.</translation>
    </message>
    <message>
        <source>No picture from %1: %2.</source>
        <extracomment>%1 is the picture&apos;s address, %2 the reason.</extracomment>
        <translation>Sin imagen de %1: %2.</translation>
    </message>
    <message>
        <source>A watch&apos;s name is 1 to %1 characters, none of them a control character such as a tab or a line break.</source>
        <extracomment>%1 is the most characters a name may have.</extracomment>
        <translation>El nombre de un seguimiento tiene de 1 a %1 caracteres, ninguno de ellos de control, como un tabulador o un salto de línea.</translation>
    </message>
    <message>
        <source>The work stopped on an unknown error.</source>
        <translation>El trabajo se detuvo por un error desconocido.</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>No hay datos que guardar</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>Loading data from file ...</source>
        <translation>Cargando datos del archivo...</translation>
    </message>
    <message>
        <source>Loading data from history ...</source>
        <translation>Cargando datos del historial...</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &apos;No&apos; to load project the file or click &apos;Yes&apos; and use the Save button to save your data.</source>
        <translation>¿Desea guardar los datos? Pulse «No» para cargar el archivo de proyecto o pulse «Sí» y use el botón Guardar para guardar los datos.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Writing %1 ...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Informe escrito en %1</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Total Items: %1</source>
        <translation>Total de elementos: %1</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation>Quitar orden</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Quitar de la agrupación</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Agrupar por esta columna</translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation>Panel de agrupación</translation>
    </message>
    <message>
        <source>Expand all groups</source>
        <translation>Expandir todos los grupos</translation>
    </message>
    <message>
        <source>Collapse all groups</source>
        <translation>Contraer todos los grupos</translation>
    </message>
    <message>
        <source>Remove this column</source>
        <translation>Quitar esta columna</translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation>Selector de campos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter builder...</source>
        <translation>Generador de filtros...</translation>
    </message>
</context>
<context>
    <name>RowCommands</name>
    <message>
        <source>Repin selected item</source>
        <translation>Repinear el elemento seleccionado</translation>
    </message>
    <message>
        <source>Copy selected items to clipboard</source>
        <translation>Copiar los elementos seleccionados al portapapeles</translation>
    </message>
    <message>
        <source>Copy all to clipboard</source>
        <translation>Copiar todo al portapapeles</translation>
    </message>
    <message>
        <source>Delete selected row(s)</source>
        <translation>Eliminar las filas seleccionadas</translation>
    </message>
    <message>
        <source>Clear all data</source>
        <translation>Borrar todos los datos</translation>
    </message>
    <message>
        <source>Reset columns</source>
        <translation>Restaurar columnas</translation>
    </message>
    <message>
        <source>Clear all data?</source>
        <translation>¿Borrar todos los datos?</translation>
    </message>
    <message>
        <source>Clear selected data?</source>
        <translation>¿Borrar los datos seleccionados?</translation>
    </message>
    <message>
        <source>Copying %1 rows ...</source>
        <extracomment>%1 is more than 100,000, written with English thousands separators.</extracomment>
        <translation>Copiando %1 filas...</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Ir a %1</translation>
    </message>
    <message>
        <source>Software Title: Vantorel</source>
        <translation>Programa: Vantorel</translation>
    </message>
    <message>
        <source>Vantorel is an &lt;b&gt;Orvalen&lt;/b&gt; product.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Vantorel es un producto de &lt;b&gt;Orvalen&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Icons Licensed for Commercial-use Free found at:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Iconos con licencia gratuita para uso comercial en:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Not opened (not a web address): %1</source>
        <translation>No se ha abierto (no es una dirección web): %1</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &quot;YES&quot; and use the Save button to save the data, or click &quot;NO&quot; to close the software.</source>
        <translation>¿Desea guardar los datos? Pulse «SÍ» y use el botón Guardar para guardar los datos, o pulse «NO» para cerrar el programa.</translation>
    </message>
    <message>
        <source> Welcome </source>
        <translation> Inicio </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Vantorel</source>
        <translation>Cerrar Vantorel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open the help pages in your browser</source>
        <translation>Abrir las páginas de ayuda en el navegador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>Acerca de Vantorel</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the running harvest or load</source>
        <translation>Detener la recopilación o la carga en curso</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Pages a harvest fetches at once</source>
        <translation>Páginas que una recopilación descarga a la vez</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Keep every harvest in the history</source>
        <translation>Guardar cada recopilación en el historial</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Show the pictures of the pins, boards and pinners</source>
        <translation>Mostrar las imágenes de los pines, tableros y pinners</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Paralelo</translation>
    </message>
    <message>
        <source> History </source>
        <translation> Historial </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Ir a %1</translation>
    </message>
    <message>
        <source>Page loading, please wait ...</source>
        <translation>Cargando la página, espere...</translation>
    </message>
</context>
<context>
    <name>TVersionForm</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The Vantorel New Version Alert</source>
        <translation>Aviso de nueva versión de Vantorel</translation>
    </message>
    <message>
        <source>There is a new version update available for download. Click the link below to learn how to download and install the latest version.</source>
        <translation>Hay una nueva versión disponible para descargar. Pulse el enlace de abajo para saber cómo descargar e instalar la última versión.</translation>
    </message>
    <message>
        <source>A New Software Version is Available ...</source>
        <translation>Hay una nueva versión del programa...</translation>
    </message>
    <message>
        <source>Click Here to Close Software and go to the  Download Page</source>
        <translation>Pulse aquí para cerrar el programa e ir a la página de descarga</translation>
    </message>
    <message>
        <source>Installed Version: %1</source>
        <translation>Versión instalada: %1</translation>
    </message>
    <message>
        <source>Available Version: %1</source>
        <translation>Versión disponible: %1</translation>
    </message>
</context>
<context>
    <name>TextBrowserView</name>
    <message>
        <source>The page could not be loaded: %1</source>
        <extracomment>%1 is Qt&apos;s reason, which may be English.</extracomment>
        <translation>No se ha podido cargar la página: %1</translation>
    </message>
</context>
<context>
    <name>TrendPane</name>
    <message>
        <source>run %1 of %2</source>
        <extracomment>%1 is the run&apos;s id, %2 when it started.</extracomment>
        <translation>ejecución %1 del %2</translation>
    </message>
    <message>
        <source>%1: %2 against %3</source>
        <extracomment>%1 is the kind and query, %2 and %3 the two runs (&quot;run 12 of 2026-12-07 09:00&quot;).</extracomment>
        <translation>%1: %2 frente a %3</translation>
    </message>
    <message>
        <source>
The runs went to different depths (Max Results %1 and %2): an item of the deeper run ranked past the other&apos;s last row is &quot;outside&quot;, not new or gone.</source>
        <extracomment>&quot;outside&quot;, &quot;new&quot; and &quot;gone&quot; are the Status column&apos;s words, which stay English.</extracomment>
        <translation>
Las ejecuciones llegaron a profundidades distintas (Máx. resultados %1 y %2): un elemento de la ejecución más profunda situado más allá de la última fila de la otra figura como «outside», no como «new» ni «gone».</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 over %n runs, %3 back to %4</source>
        <extracomment>%1 is the kind and query, %2 the count, %n how many runs (two or more), %3 and %4 the newest and the oldest run.</extracomment>
        <translation>
            <numerusform>%1: %2 en %n ejecución, desde %3 hasta %4</numerusform>
            <numerusform>%1: %2 en %n ejecuciones, desde %3 hasta %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Trend over runs</source>
        <translation>Tendencia entre ejecuciones</translation>
    </message>
    <message>
        <source>How many runs before the chosen one to follow:</source>
        <translation>Número de ejecuciones anteriores a la elegida que seguir:</translation>
    </message>
    <message>
        <source>Compare two runs, or a run with the one before it, or follow a run&apos;s trend over the runs before it, to see how their items moved.</source>
        <translation>Compare dos ejecuciones, o una ejecución con la anterior, o siga la tendencia de una ejecución a lo largo de las anteriores, para ver cómo se han movido sus elementos.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Comparing runs %1 and %2 ...</source>
        <translation>Comparando las ejecuciones %1 y %2...</translation>
    </message>
    <message>
        <source>Comparing run %1 with the run before it ...</source>
        <translation>Comparando la ejecución %1 con la anterior...</translation>
    </message>
    <message>
        <source>Following run %1 over the runs before it ...</source>
        <translation>Siguiendo la ejecución %1 a lo largo de las anteriores...</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informe…</translation>
    </message>
</context>
<context>
    <name>WatchDialog</name>
    <message>
        <source>only when asked</source>
        <translation>solo a petición</translation>
    </message>
    <message>
        <source> days</source>
        <extracomment>After the number of days; keep the space in front.</extracomment>
        <translation> días</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Consulta:</translation>
    </message>
    <message>
        <source>One search phrase a line</source>
        <translation>Una frase de búsqueda por línea</translation>
    </message>
    <message>
        <source>&amp;Phrases:</source>
        <translation>&amp;Frases:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <translation>Ca&amp;da:</translation>
    </message>
    <message>
        <source>&amp;Max Results:</source>
        <translation>&amp;Máx. resultados:</translation>
    </message>
    <message>
        <source>P&amp;arallel:</source>
        <translation>&amp;Paralelo:</translation>
    </message>
    <message>
        <source>One rule a line, e.g. repins+20%</source>
        <translation>Una regla por línea, p. ej., repins+20%</translation>
    </message>
    <message>
        <source>Alert &amp;rules:</source>
        <translation>&amp;Reglas de alerta:</translation>
    </message>
</context>
<context>
    <name>WatchListPane</name>
    <message>
        <source>due</source>
        <translation>pend.</translation>
    </message>
    <message>
        <source>when asked</source>
        <translation>a petición</translation>
    </message>
    <message>
        <source>Add from tab</source>
        <translation>Añadir de pestaña</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Ejecutar ya</translation>
    </message>
    <message>
        <source>Run due</source>
        <translation>Ejecutar pendientes</translation>
    </message>
    <message>
        <source>Add watch</source>
        <translation>Añadir seguimiento</translation>
    </message>
    <message>
        <source>Select the watch to edit</source>
        <translation>Seleccione el seguimiento que desea editar</translation>
    </message>
    <message>
        <source>Edit watch</source>
        <translation>Editar seguimiento</translation>
    </message>
    <message>
        <source>Delete the watch &quot;%1&quot;?</source>
        <translation>¿Eliminar el seguimiento «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected watches?</source>
        <translation>
            <numerusform>¿Eliminar el %n seguimiento seleccionado?</numerusform>
            <numerusform>¿Eliminar los %n seguimientos seleccionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the watches to run</source>
        <translation>Seleccione los seguimientos que desea ejecutar</translation>
    </message>
    <message>
        <source>No watch is due</source>
        <translation>No hay ningún seguimiento pendiente</translation>
    </message>
    <message>
        <source>%1: the alerts did not go out. %2</source>
        <extracomment>%1 is the watch&apos;s name, %2 why the alerts did not go out (may be English).</extracomment>
        <translation>%1: no se han enviado las alertas. %2</translation>
    </message>
</context>
</TS>
