<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AlertChannels</name>
    <message>
        <source>Desktop notification</source>
        <translation>Notificação na área de trabalho</translation>
    </message>
    <message>
        <source>Webhook</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>the count rose by at least N percent since the watch&apos;s previous run (it was above 0 there)</source>
        <translation>a contagem subiu pelo menos N por cento desde a execução anterior do monitoramento (onde estava acima de 0)</translation>
    </message>
    <message>
        <source>the count rose by at least N since the watch&apos;s previous run</source>
        <translation>a contagem subiu pelo menos N desde a execução anterior do monitoramento</translation>
    </message>
    <message>
        <source>the item ranks N or better, and the previous run did not list it or ranked it below N</source>
        <translation>o item está na posição N ou melhor, e a execução anterior não o listava ou o classificava abaixo de N</translation>
    </message>
    <message>
        <source>the latest change per day of the sorted count is at least K times the mean of the item&apos;s previous (up to 4) steps, a mean above 0</source>
        <translation>a última variação por dia da contagem ordenada é pelo menos K vezes a média das etapas anteriores do item (até 4), com média acima de 0</translation>
    </message>
</context>
<context>
    <name>AlertSettings</name>
    <message>
        <source>The webhook is not an http(s) address.</source>
        <translation>O webhook não é um endereço http(s).</translation>
    </message>
    <message>
        <source>The webhook at %1 must be an https address: http goes only to this machine.</source>
        <extracomment>%1 is the webhook&apos;s host.</extracomment>
        <translation>O webhook em %1 precisa ser um endereço https: http só é permitido para esta máquina.</translation>
    </message>
    <message>
        <source>An e-mail needs %1 in [ALERTS].</source>
        <extracomment>%1 names the missing keys of the settings file, e.g. &quot;MailTo, SmtpServer&quot; (they stay as they are).</extracomment>
        <translation>Um e-mail precisa de %1 em [ALERTS].</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>&quot;%1&quot; não é um endereço de e-mail.</translation>
    </message>
    <message>
        <source>The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login.</source>
        <translation>O servidor SMTP precisa ser smtp://HOST:PORT ou smtps://HOST:PORT, sem login.</translation>
    </message>
</context>
<context>
    <name>AlertsDialog</name>
    <message>
        <source>%1: sent.</source>
        <extracomment>%1 is the channel, e.g. &quot;Webhook&quot;; %2 the reason, which may be English.</extracomment>
        <translation>%1: enviado.</translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <translation>%1: ignorado. %2</translation>
    </message>
    <message>
        <source>%1: failed. %2</source>
        <translation>%1: falhou. %2</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Show a &amp;desktop notification</source>
        <translation>Mostrar &amp;notificação na área de trabalho</translation>
    </message>
    <message>
        <source>the login at the server</source>
        <translation>o login no servidor</translation>
    </message>
    <message>
        <source>Send a &amp;test</source>
        <translation>Enviar &amp;teste</translation>
    </message>
    <message>
        <source>&amp;Webhook:</source>
        <translation>&amp;Webhook:</translation>
    </message>
    <message>
        <source>Mail &amp;to:</source>
        <translation>E-mail &amp;para:</translation>
    </message>
    <message>
        <source>Mail &amp;from:</source>
        <translation>E-mail &amp;de:</translation>
    </message>
    <message>
        <source>SMTP &amp;server:</source>
        <translation>&amp;Servidor SMTP:</translation>
    </message>
    <message>
        <source>SMTP &amp;user:</source>
        <translation>&amp;Usuário SMTP:</translation>
    </message>
    <message>
        <source>The SMTP password comes from the system keyring (service &quot;Vantorel&quot;, key &quot;USER@SERVER&quot;) or from ~/.netrc, never from the settings file. smtp:// to another machine goes only over STARTTLS.</source>
        <translation>A senha SMTP vem do chaveiro do sistema (serviço &quot;Vantorel&quot;, chave &quot;USER@SERVER&quot;) ou de ~/.netrc, nunca do arquivo de configurações. smtp:// para outra máquina só funciona com STARTTLS.</translation>
    </message>
    <message>
        <source>Sending a test …</source>
        <translation>Enviando um teste …</translation>
    </message>
    <message>
        <source>No channel is configured.</source>
        <translation>Nenhum canal está configurado.</translation>
    </message>
    <message>
        <source>Attach the run&apos;s &amp;report to the e-mail (PDF)</source>
        <translation>Anexar o &amp;relatório da execução ao e-mail (PDF)</translation>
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
        <translation>Comparar a execução do alerta com a anterior, com o item selecionado</translation>
    </message>
    <message>
        <source>Alerts…</source>
        <translation>Alertas…</translation>
    </message>
    <message>
        <source>Where your alert messages go: a desktop notification, a webhook, an e-mail</source>
        <translation>Para onde vão as mensagens de alerta: notificação na área de trabalho, webhook, e-mail</translation>
    </message>
    <message>
        <source>Select the alert to open</source>
        <translation>Selecione o alerta a abrir</translation>
    </message>
</context>
<context>
    <name>BackgroundWrite</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>%1, escala linear</translation>
    </message>
    <message>
        <source>Top %1 by %2: %3</source>
        <extracomment>%1 is how many items (20), %2 the count, e.g. &quot;Repins&quot;, %3 the run: its kind, query and day.</extracomment>
        <translation>%1 principais por %2: %3</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Largest rises of %1 from %2 to %3</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 and %3 are the two runs&apos; days.</extracomment>
        <translation>Maiores altas de %1 de %2 a %3</translation>
    </message>
    <message>
        <source>%1 change</source>
        <extracomment>The value axis of the rises: %1 is the count, e.g. &quot;Repins&quot;.</extracomment>
        <translation>Variação de %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Items per category: %1</source>
        <extracomment>%1 is the run: its kind, query and day.</extracomment>
        <translation>Itens por categoria: %1</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>%1 over time: %2</source>
        <extracomment>%1 is the count, e.g. &quot;Repins&quot;; %2 the kind and query of the runs.</extracomment>
        <translation>%1 ao longo do tempo: %2</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Execução</translation>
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
        <translation>Escolha um gráfico no menu Gráfico ao lado das execuções.</translation>
    </message>
    <message>
        <source>&amp;By:</source>
        <translation>&amp;Por:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as %1 ...</source>
        <extracomment>%1 is PNG or SVG.</extracomment>
        <translation>Salvar como %1 ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reading the history for the chart ...</source>
        <translation>Lendo o histórico para o gráfico ...</translation>
    </message>
    <message>
        <source>%1 Files (*.%1)|*.%1</source>
        <extracomment>The file dialog&apos;s filter: %1 is PNG or SVG; keep &quot;|*.%1&quot; at the end as it is.</extracomment>
        <translation>Arquivos %1 (*.%1)|*.%1</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Gráfico salvo em %1</translation>
    </message>
</context>
<context>
    <name>ChartTypes</name>
    <message>
        <source>Top 20 of the run</source>
        <translation>20 principais da execução</translation>
    </message>
    <message>
        <source>Movers between the two runs</source>
        <translation>Variações entre as duas execuções</translation>
    </message>
    <message>
        <source>Items per category</source>
        <translation>Itens por categoria</translation>
    </message>
    <message>
        <source>Selected items over time</source>
        <translation>Itens selecionados ao longo do tempo</translation>
    </message>
</context>
<context>
    <name>ColumnChooser</name>
    <message>
        <source>Customize columns</source>
        <translation>Personalizar colunas</translation>
    </message>
</context>
<context>
    <name>DemoHistory</name>
    <message>
        <source>Preparing the demonstration history: %1, day %2</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Popular Pins&quot;; %2 the day, from -21 to 0.</extracomment>
        <translation>Preparando o histórico de demonstração: %1, dia %2</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>Não há dados para salvar</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Salvando %1 ...</translation>
    </message>
    <message>
        <source>%1 cell was longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <extracomment>%1 is how many cells (with English thousands separators), %2 the most characters a cell holds.</extracomment>
        <translation>%1 célula tinha mais de %2 caracteres, o máximo que uma célula de planilha comporta, e foi cortada aí.</translation>
    </message>
    <message>
        <source>%1 cells were longer than %2 characters, the most a spreadsheet cell holds, and cut there.</source>
        <translation>%1 células tinham mais de %2 caracteres, o máximo que uma célula de planilha comporta, e foram cortadas aí.</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Export to HTML</source>
        <translation>Exportar para HTML</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation>Exportar para texto</translation>
    </message>
    <message>
        <source>Export to Excel 2007+ (XLSX)</source>
        <translation>Exportar para Excel 2007+ (XLSX)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Export to JSON</source>
        <translation>Exportar para JSON</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Web page Files (*.HTML)|*.HTML</source>
        <translation>Arquivos de página web (*.HTML)|*.HTML</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.XLS)|*.XLS</source>
        <translation>Arquivos do Microsoft Excel (*.XLS)|*.XLS</translation>
    </message>
    <message>
        <source>Text Files (*.TXT)|*.TXT</source>
        <translation>Arquivos de texto (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>Excel Workbook Files (*.XLSX)|*.XLSX</source>
        <translation>Arquivos de pasta de trabalho do Excel (*.XLSX)|*.XLSX</translation>
    </message>
    <message>
        <source>CSV Files (*.CSV)|*.CSV</source>
        <translation>Arquivos CSV (*.CSV)|*.CSV</translation>
    </message>
    <message>
        <source>JSON Files (*.JSON)|*.JSON</source>
        <translation>Arquivos JSON (*.JSON)|*.JSON</translation>
    </message>
    <message>
        <source>Popular Pins Project Files (*.PPPF)|*.PPPF</source>
        <translation>Arquivos de projeto de Pins populares (*.PPPF)|*.PPPF</translation>
    </message>
    <message>
        <source>Popular Boards Project Files (*.PBPF)|*.PBPF</source>
        <translation>Arquivos de projeto de Pastas populares (*.PBPF)|*.PBPF</translation>
    </message>
    <message>
        <source>Top Pinners Project Files (*.TPPF)|*.TPPF</source>
        <translation>Arquivos de projeto de Principais pinners (*.TPPF)|*.TPPF</translation>
    </message>
    <message>
        <source>Keyword Search Project Files (*.KSPF)|*.KSPF</source>
        <translation>Arquivos de projeto de Pesquisa por palavra-chave (*.KSPF)|*.KSPF</translation>
    </message>
    <message>
        <source>HTML or PDF report (*.html *.pdf)|*.html;*.pdf</source>
        <translation>Relatório HTML ou PDF (*.html *.pdf)|*.html;*.pdf</translation>
    </message>
</context>
<context>
    <name>FilterBuilderDialog</name>
    <message>
        <source>Filter builder</source>
        <translation>Construtor de filtro</translation>
    </message>
    <message>
        <source>AND: rows that pass every condition</source>
        <translation>E: linhas que atendem a todas as condições</translation>
    </message>
    <message>
        <source>OR: rows that pass any condition</source>
        <translation>OU: linhas que atendem a qualquer condição</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Adicionar condição</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Remover esta condição</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Clear filter</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Limpar o filtro</translation>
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
        <translation>Ativar ou desativar o filtro</translation>
    </message>
    <message>
        <source>&lt;Filter is Empty&gt;</source>
        <translation>&lt;Filtro vazio&gt;</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>contains</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>begins with</source>
        <translation>começa com</translation>
    </message>
    <message>
        <source>ends with</source>
        <translation>termina com</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not blank</source>
        <translation>não está vazio</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>E</translation>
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
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galeria</translation>
    </message>
</context>
<context>
    <name>GridTableView</name>
    <message>
        <source>&lt;No data to display&gt;</source>
        <translation>&lt;Nenhum dado para exibir&gt;</translation>
    </message>
</context>
<context>
    <name>GroupByBox</name>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Arraste um cabeçalho de coluna para cá para agrupar por essa coluna</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Remover do agrupamento</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
</context>
<context>
    <name>HarvestPage</name>
    <message>
        <source>Save to project file</source>
        <translation>Salvar em arquivo de projeto</translation>
    </message>
    <message>
        <source>Load project file</source>
        <translation>Carregar arquivo de projeto</translation>
    </message>
    <message>
        <source>Append project file</source>
        <translation>Acrescentar arquivo de projeto</translation>
    </message>
</context>
<context>
    <name>HarvestRun</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Pasta %1 de %2</translation>
    </message>
    <message>
        <source>Pinner %1 of %2</source>
        <extracomment>The item panel during a harvest: the entry %1 of %2 on the list.</extracomment>
        <translation>Pinner %1 de %2</translation>
    </message>
    <message>
        <source>Waiting for the site (%1 s) ...</source>
        <extracomment>%1 is how many seconds the site asked to wait.</extracomment>
        <translation>Aguardando o site (%1 s) ...</translation>
    </message>
</context>
<context>
    <name>HarvestTab</name>
    <message>
        <source>Keyword Phrase:</source>
        <translation>Palavra-chave:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Extract By:</source>
        <translation>Extrair por:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Max Results:</source>
        <translation>Máx. resultados:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Trends</source>
        <translation>Tendências</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Watch list</source>
        <translation>Monitoramentos</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>Query, kind, outcome or user ...</source>
        <translation>Consulta, tipo, resultado ou usuário ...</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Acrescentar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare with previous</source>
        <translation>Comparar com anterior</translation>
    </message>
    <message>
        <source>Trend over runs…</source>
        <translation>Tendência nas execuções…</translation>
    </message>
    <message>
        <source>Select the run to open</source>
        <translation>Selecione a execução a abrir</translation>
    </message>
    <message>
        <source>Delete the selected run?</source>
        <translation>Excluir a execução selecionada?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected runs?</source>
        <translation>
            <numerusform>Excluir a %n execução selecionada?</numerusform>
            <numerusform>Excluir as %n execuções selecionadas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select two runs of one kind to compare</source>
        <translation>Selecione duas execuções do mesmo tipo para comparar</translation>
    </message>
    <message>
        <source>Select the run to compare with the one before it</source>
        <translation>Selecione a execução a comparar com a anterior</translation>
    </message>
    <message>
        <source>Select the run to follow over the runs before it</source>
        <translation>Selecione a execução a acompanhar nas execuções anteriores</translation>
    </message>
    <message>
        <source>Select the run to chart</source>
        <translation>Selecione a execução para o gráfico</translation>
    </message>
    <message>
        <source>Select the two runs to chart</source>
        <translation>Selecione as duas execuções para o gráfico</translation>
    </message>
    <message>
        <source>Select 1 to %1 items with a Pinterest link in the trend table, or in a tab a run was opened into</source>
        <extracomment>%1 is the most items a chart follows (10).</extracomment>
        <translation>Selecione de 1 a %1 itens com link do Pinterest na tabela de tendência, ou numa aba em que uma execução foi aberta</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Monitoramento</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Execução</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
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
        <translation>Início</translation>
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
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Max results</source>
        <translation>Máx. resultados</translation>
    </message>
    <message>
        <source>Every (days)</source>
        <translation>A cada (dias)</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Última execução</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Próxima execução</translation>
    </message>
    <message>
        <source>Last outcome</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Curtidas</translation>
    </message>
    <message>
        <source>Repins</source>
        <translation>Repins</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Popular Pins</source>
        <translation>Pins populares</translation>
    </message>
    <message>
        <source> Popular Pins </source>
        <translation> Pins populares </translation>
    </message>
    <message>
        <source>Popular Boards</source>
        <translation>Pastas populares</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Followers</source>
        <translation>Seguidores</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>Top Pinners</source>
        <translation>Top pinners</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografia</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Seguindo</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Keyword Search</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation>%1 antes</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 agora</translation>
    </message>
    <message>
        <source>%1 change</source>
        <translation>Variação de %1</translation>
    </message>
    <message>
        <source>%1 per day</source>
        <translation>%1 por dia</translation>
    </message>
    <message>
        <source>%1 growth %</source>
        <translation>%1 crescimento %</translation>
    </message>
    <message>
        <source>Rank before</source>
        <translation>Posição antes</translation>
    </message>
    <message>
        <source>Rank now</source>
        <translation>Posição agora</translation>
    </message>
    <message>
        <source>Rank change</source>
        <translation>Variação da posição</translation>
    </message>
    <message>
        <source>Runs listed</source>
        <translation>Execuções listadas</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variação</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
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
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>There is no data to preview</source>
        <translation>Não há dados para visualizar</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Salvando %1 ...</translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>%1, run %2, rank %3: </source>
        <extracomment>The start of a message about a history&apos;s row: %1 is the history, %2 the run, %3 the rank.</extracomment>
        <translation>%1, execução %2, posição %3: </translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <extracomment>The start of a message about a file&apos;s line: %1 is the file&apos;s name, %2 the line.</extracomment>
        <translation>%1, linha %2: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number for the column &quot;%2&quot;</source>
        <extracomment>%1 is the text given, %2 the column&apos;s caption.</extracomment>
        <translation>&apos;%1&apos; não é um número válido para a coluna &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in column &quot;%2&quot; is not a number.</source>
        <extracomment>Follows where in the file: %1 is the text read, %2 the column&apos;s caption.</extracomment>
        <translation>&quot;%1&quot; na coluna &quot;%2&quot; não é um número.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its watch &quot;%2&quot; that ended done in %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the watch&apos;s name, %3 the history.</extracomment>
        <translation>A execução %1 não tem, em %3, nenhuma execução anterior do seu monitoramento &quot;%2&quot; que terminou como &quot;done&quot;.</translation>
    </message>
    <message>
        <source>Run %1 has no earlier run of its kind, query and Max Results that ended done in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>A execução %1 não tem, em %2, nenhuma execução anterior com o mesmo tipo, consulta e Máx. resultados que terminou como &quot;done&quot;.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet. Please check your connection and try again.</source>
        <translation>Ocorreu um erro ao conectar à internet. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>There was an error connecting to the internet through the proxy %1. Please check your connection and try again.</source>
        <extracomment>%1 is the proxy&apos;s address.</extracomment>
        <translation>Ocorreu um erro ao conectar à internet pelo proxy %1. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>The process has been aborted.</source>
        <translation>O processo foi interrompido.</translation>
    </message>
    <message>
        <source>No results were found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>Enter a keyword search phrase</source>
        <translation>Digite uma palavra-chave para a pesquisa</translation>
    </message>
    <message>
        <source>the stored %1 are not the JSON that Vantorel writes.</source>
        <extracomment>Follows where in the history: %1 is &quot;texts&quot; or &quot;counts&quot;, which stay as they are.</extracomment>
        <translation>os %1 armazenados não são o JSON que o Vantorel grava.</translation>
    </message>
    <message>
        <source>%1 fields, but the table has %2 columns.</source>
        <extracomment>Follows where in the file: %1 and %2 are numbers, the second one above 1.</extracomment>
        <translation>%1 campos, mas a tabela tem %2 colunas.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>Não foi possível usar %1: %2</translation>
    </message>
    <message>
        <source>No history at %1</source>
        <translation>Nenhum histórico em %1</translation>
    </message>
    <message>
        <source>The address of %1 holds a password. Passwords do not go into addresses: put it in ~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD variable.</source>
        <extracomment>%1 is the server; ~/.pgpass, PGPASSFILE and PGPASSWORD stay as they are.</extracomment>
        <translation>O endereço de %1 contém uma senha. Senhas não vão em endereços: coloque-a em ~/.pgpass (ou no arquivo indicado por PGPASSFILE) ou na variável PGPASSWORD.</translation>
    </message>
    <message>
        <source>Cannot use the address of %1: %2.</source>
        <extracomment>%1 is the server, %2 the reason.</extracomment>
        <translation>Não foi possível usar o endereço de %1: %2.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vantorel; it is opened read-only.</source>
        <translation>%1 foi gravado por uma versão mais nova do Vantorel; ele foi aberto somente para leitura.</translation>
    </message>
    <message>
        <source>Cannot record this harvest in %1: %2</source>
        <extracomment>%1 is the history, %2 the reason.</extracomment>
        <translation>Não foi possível registrar esta coleta em %1: %2</translation>
    </message>
    <message>
        <source>There is no run %1 in %2.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history.</extracomment>
        <translation>Não há execução %1 em %2.</translation>
    </message>
    <message>
        <source>There is no watch &quot;%1&quot; in %2.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>Não há monitoramento &quot;%1&quot; em %2.</translation>
    </message>
    <message>
        <source>Only runs of one kind compare; these are of %1 and of %2.</source>
        <extracomment>%1 and %2 are two kinds&apos; table names, e.g. &quot;Popular Pins&quot;.</extracomment>
        <translation>Só execuções do mesmo tipo podem ser comparadas; estas são de %1 e de %2.</translation>
    </message>
    <message>
        <source>Runs of %1 have no categories to chart.</source>
        <extracomment>%1 is a kind&apos;s table name, e.g. &quot;Top Pinners&quot;.</extracomment>
        <translation>Execuções de %1 não têm categorias para o gráfico.</translation>
    </message>
    <message>
        <source>No run of the kind and query of run %1 in %2 holds %3.</source>
        <extracomment>%1 is the run&apos;s id, %2 the history, %3 the items&apos; Pinterest addresses.</extracomment>
        <translation>Nenhuma execução com o tipo e a consulta da execução %1 em %2 contém %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no alert rule: %2.</source>
        <extracomment>%1 is the rule as given, %2 the reason.</extracomment>
        <translation>&quot;%1&quot; não é uma regra de alerta: %2.</translation>
    </message>
    <message>
        <source>%2 has a watch named &quot;%1&quot; already.</source>
        <extracomment>%1 is the watch&apos;s name, %2 the history.</extracomment>
        <translation>%2 já tem um monitoramento chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No picture: %1.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Sem imagem: %1.</translation>
    </message>
    <message>
        <source>No picture from %1: %2.</source>
        <extracomment>%1 is the picture&apos;s address, %2 the reason.</extracomment>
        <translation>Sem imagem de %1: %2.</translation>
    </message>
    <message>
        <source>A watch&apos;s name is 1 to %1 characters, none of them a control character such as a tab or a line break.</source>
        <extracomment>%1 is the most characters a name may have.</extracomment>
        <translation>O nome de um monitoramento tem de 1 a %1 caracteres, nenhum deles um caractere de controle, como tabulação ou quebra de linha.</translation>
    </message>
    <message>
        <source>The work stopped on an unknown error.</source>
        <translation>O trabalho parou devido a um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>ProjectFileCommands</name>
    <message>
        <source>There is no data to save</source>
        <translation>Não há dados para salvar</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Salvando %1 ...</translation>
    </message>
    <message>
        <source>Loading data from file ...</source>
        <translation>Carregando dados do arquivo ...</translation>
    </message>
    <message>
        <source>Loading data from history ...</source>
        <translation>Carregando dados do histórico ...</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &apos;No&apos; to load project the file or click &apos;Yes&apos; and use the Save button to save your data.</source>
        <translation>Deseja salvar seus dados? Clique em &apos;Não&apos; para carregar o arquivo de projeto ou clique em &apos;Sim&apos; e use o botão Salvar para salvar seus dados.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Writing %1 ...</source>
        <translation>Gravando %1 ...</translation>
    </message>
    <message>
        <source>Report written to %1</source>
        <translation>Relatório gravado em %1</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Total Items: %1</source>
        <translation>Total de itens: %1</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Classificar em ordem crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Classificar em ordem decrescente</translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation>Limpar classificação</translation>
    </message>
    <message>
        <source>Remove from grouping</source>
        <translation>Remover do agrupamento</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Agrupar por esta coluna</translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation>Caixa de agrupamento</translation>
    </message>
    <message>
        <source>Expand all groups</source>
        <translation>Expandir todos os grupos</translation>
    </message>
    <message>
        <source>Collapse all groups</source>
        <translation>Recolher todos os grupos</translation>
    </message>
    <message>
        <source>Remove this column</source>
        <translation>Remover esta coluna</translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation>Seletor de campos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter builder...</source>
        <translation>Construtor de filtro...</translation>
    </message>
</context>
<context>
    <name>RowCommands</name>
    <message>
        <source>Repin selected item</source>
        <translation>Repinar item selecionado</translation>
    </message>
    <message>
        <source>Copy selected items to clipboard</source>
        <translation>Copiar itens selecionados para a área de transferência</translation>
    </message>
    <message>
        <source>Copy all to clipboard</source>
        <translation>Copiar tudo para a área de transferência</translation>
    </message>
    <message>
        <source>Delete selected row(s)</source>
        <translation>Excluir linha(s) selecionada(s)</translation>
    </message>
    <message>
        <source>Clear all data</source>
        <translation>Limpar todos os dados</translation>
    </message>
    <message>
        <source>Reset columns</source>
        <translation>Redefinir colunas</translation>
    </message>
    <message>
        <source>Clear all data?</source>
        <translation>Limpar todos os dados?</translation>
    </message>
    <message>
        <source>Clear selected data?</source>
        <translation>Limpar os dados selecionados?</translation>
    </message>
    <message>
        <source>Copying %1 rows ...</source>
        <extracomment>%1 is more than 100,000, written with English thousands separators.</extracomment>
        <translation>Copiando %1 linhas ...</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Ir para %1</translation>
    </message>
    <message>
        <source>Software Title: Vantorel</source>
        <translation>Nome do programa: Vantorel</translation>
    </message>
    <message>
        <source>Vantorel is an &lt;b&gt;Orvalen&lt;/b&gt; product.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Vantorel é um produto &lt;b&gt;Orvalen&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Icons Licensed for Commercial-use Free found at:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</source>
        <extracomment>Rich text: keep the markup; %1 is the maker&apos;s web address.</extracomment>
        <translation>Ícones licenciados para uso comercial gratuito disponíveis em:&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot;&gt;Orvalen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Not opened (not a web address): %1</source>
        <translation>Não aberto (não é um endereço web): %1</translation>
    </message>
    <message>
        <source>Do you want to save your data? Click &quot;YES&quot; and use the Save button to save the data, or click &quot;NO&quot; to close the software.</source>
        <translation>Deseja salvar seus dados? Clique em &quot;SIM&quot; e use o botão Salvar para salvar os dados, ou clique em &quot;NÃO&quot; para fechar o programa.</translation>
    </message>
    <message>
        <source> Welcome </source>
        <translation> Início </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close Vantorel</source>
        <translation>Fechar o Vantorel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open the help pages in your browser</source>
        <translation>Abrir as páginas de ajuda no navegador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>Sobre o Vantorel</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop the running harvest or load</source>
        <translation>Parar a coleta ou o carregamento em andamento</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Pages a harvest fetches at once</source>
        <translation>Páginas que uma coleta busca ao mesmo tempo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Keep every harvest in the history</source>
        <translation>Manter todas as coletas no histórico</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Show the pictures of the pins, boards and pinners</source>
        <translation>Mostrar as imagens dos pins, pastas e pinners</translation>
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
        <translation> Histórico </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Ir para %1</translation>
    </message>
    <message>
        <source>Page loading, please wait ...</source>
        <translation>Carregando a página, aguarde ...</translation>
    </message>
</context>
<context>
    <name>TVersionForm</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The Vantorel New Version Alert</source>
        <translation>Aviso de nova versão do Vantorel</translation>
    </message>
    <message>
        <source>There is a new version update available for download. Click the link below to learn how to download and install the latest version.</source>
        <translation>Há uma nova versão disponível para download. Clique no link abaixo para saber como baixar e instalar a versão mais recente.</translation>
    </message>
    <message>
        <source>A New Software Version is Available ...</source>
        <translation>Uma nova versão do programa está disponível ...</translation>
    </message>
    <message>
        <source>Click Here to Close Software and go to the  Download Page</source>
        <translation>Clique aqui para fechar o programa e ir à página de download</translation>
    </message>
    <message>
        <source>Installed Version: %1</source>
        <translation>Versão instalada: %1</translation>
    </message>
    <message>
        <source>Available Version: %1</source>
        <translation>Versão disponível: %1</translation>
    </message>
</context>
<context>
    <name>TextBrowserView</name>
    <message>
        <source>The page could not be loaded: %1</source>
        <extracomment>%1 is Qt&apos;s reason, which may be English.</extracomment>
        <translation>Não foi possível carregar a página: %1</translation>
    </message>
</context>
<context>
    <name>TrendPane</name>
    <message>
        <source>run %1 of %2</source>
        <extracomment>%1 is the run&apos;s id, %2 when it started.</extracomment>
        <translation>execução %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2 against %3</source>
        <extracomment>%1 is the kind and query, %2 and %3 the two runs (&quot;run 12 of 2026-12-07 09:00&quot;).</extracomment>
        <translation>%1: %2 contra %3</translation>
    </message>
    <message>
        <source>
The runs went to different depths (Max Results %1 and %2): an item of the deeper run ranked past the other&apos;s last row is &quot;outside&quot;, not new or gone.</source>
        <extracomment>&quot;outside&quot;, &quot;new&quot; and &quot;gone&quot; are the Status column&apos;s words, which stay English.</extracomment>
        <translation>
As execuções foram a profundidades diferentes (Máx. resultados %1 e %2): um item da execução mais profunda classificado além da última linha da outra é &quot;outside&quot;, não &quot;new&quot; nem &quot;gone&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 over %n runs, %3 back to %4</source>
        <extracomment>%1 is the kind and query, %2 the count, %n how many runs (two or more), %3 and %4 the newest and the oldest run.</extracomment>
        <translation>
            <numerusform>%1: %2 em %n execução, de %3 até %4</numerusform>
            <numerusform>%1: %2 em %n execuções, de %3 até %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Trend over runs</source>
        <translation>Tendência nas execuções</translation>
    </message>
    <message>
        <source>How many runs before the chosen one to follow:</source>
        <translation>Quantas execuções anteriores à escolhida acompanhar:</translation>
    </message>
    <message>
        <source>Compare two runs, or a run with the one before it, or follow a run&apos;s trend over the runs before it, to see how their items moved.</source>
        <translation>Compare duas execuções, ou uma execução com a anterior, ou acompanhe a tendência de uma execução nas anteriores, para ver como seus itens se moveram.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Comparing runs %1 and %2 ...</source>
        <translation>Comparando as execuções %1 e %2 ...</translation>
    </message>
    <message>
        <source>Comparing run %1 with the run before it ...</source>
        <translation>Comparando a execução %1 com a anterior ...</translation>
    </message>
    <message>
        <source>Following run %1 over the runs before it ...</source>
        <translation>Acompanhando a execução %1 nas execuções anteriores ...</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Relatório…</translation>
    </message>
</context>
<context>
    <name>WatchDialog</name>
    <message>
        <source>only when asked</source>
        <translation>somente sob demanda</translation>
    </message>
    <message>
        <source> days</source>
        <extracomment>After the number of days; keep the space in front.</extracomment>
        <translation> dias</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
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
        <translation>Uma frase de pesquisa por linha</translation>
    </message>
    <message>
        <source>&amp;Phrases:</source>
        <translation>&amp;Frases:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <translation>&amp;A cada:</translation>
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
        <translation>Uma regra por linha, p. ex. repins+20%</translation>
    </message>
    <message>
        <source>Alert &amp;rules:</source>
        <translation>&amp;Regras de alerta:</translation>
    </message>
</context>
<context>
    <name>WatchListPane</name>
    <message>
        <source>due</source>
        <translation>pendente</translation>
    </message>
    <message>
        <source>when asked</source>
        <translation>sob demanda</translation>
    </message>
    <message>
        <source>Add from tab</source>
        <translation>Adicionar da aba</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Executar agora</translation>
    </message>
    <message>
        <source>Run due</source>
        <translation>Executar pendentes</translation>
    </message>
    <message>
        <source>Add watch</source>
        <translation>Adicionar monitoramento</translation>
    </message>
    <message>
        <source>Select the watch to edit</source>
        <translation>Selecione o monitoramento a editar</translation>
    </message>
    <message>
        <source>Edit watch</source>
        <translation>Editar monitoramento</translation>
    </message>
    <message>
        <source>Delete the watch &quot;%1&quot;?</source>
        <translation>Excluir o monitoramento &quot;%1&quot;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected watches?</source>
        <translation>
            <numerusform>Excluir o %n monitoramento selecionado?</numerusform>
            <numerusform>Excluir os %n monitoramentos selecionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the watches to run</source>
        <translation>Selecione os monitoramentos a executar</translation>
    </message>
    <message>
        <source>No watch is due</source>
        <translation>Nenhum monitoramento pendente</translation>
    </message>
    <message>
        <source>%1: the alerts did not go out. %2</source>
        <extracomment>%1 is the watch&apos;s name, %2 why the alerts did not go out (may be English).</extracomment>
        <translation>%1: os alertas não foram enviados. %2</translation>
    </message>
</context>
</TS>
