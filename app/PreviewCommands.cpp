/*
 * Saves the rows a page shows as a web page in CurDir and opens it once written. The path and the
 * row list are gathered before the write starts, the worker writes from them, and the completion
 * handler either reports a failure or shows the page.
 */
#include "PreviewCommands.h"

#include "HarvestPage.h"
#include "PreviewPage.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ResultGrid.h"
#include "RowProjection.h"
#include "UserInteraction.h"
#include "WebpageOpener.h"

using namespace Qt::StringLiterals;

PreviewCommands::PreviewCommands(const ProgramSettings &settings, UserInteraction &interaction,
                                 WebpageOpener &opener, MainStatusBar &statusBar, RunHost &host,
                                 QObject *parent)
    : QObject(parent), m_settings(settings), m_interaction(interaction), m_opener(opener),
      m_write(statusBar, host)
{
}

void PreviewCommands::preview(HarvestPage &page)
{
    ResultGrid &grid = page.grid();
    if (grid.projection()->rowCount() == 0) {
        m_interaction.showWarning(tr("There is no data to preview"));
        return;
    }
    const QString path = m_settings.CurDir + page.description().preview.fileName;
    page.ResetGrid();
    const ResultTable &table = page.table();
    // The list is copied into the worker's job, but the table is only referenced, so it must keep
    // its rows until the write ends.
    const QList<int> records = grid.projection()->recordsShownInAddedOrder();
    m_write.start(
        &page.tab(), tr("Saving %1 ...").arg(page.description().preview.fileName),
        [&table, records, path](const WriteWatch &watch) {
            return ExportResult{PreviewPage::save(table, records, path, watch)};
        },
        [this, path](const ExportResult &result) {
            if (result.problem) {
                // An abort ends quietly, and the return below keeps the browser from opening after
                // any problem.
                if (result.problem->what != Problem::What::Aborted)
                    m_interaction.showError(translatedProblemText(*result.problem));
                return;
            }
            m_opener.registerOwnFile(path);
            m_opener.ShowWebpage(path);
        });
}
