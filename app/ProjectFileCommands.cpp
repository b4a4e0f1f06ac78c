/*
 * Saves a page's shown rows to a project file, and fills a table from such a file or from a
 * recorded run. Both kinds of load pass mayReplace and then startLoad, which locks the tab,
 * registers this object as the running work and starts the worker; loadFinished releases them. In
 * between, m_loadingPage, m_folderAfterLoad and m_load describe the single load in progress. Saves
 * run separately through m_write.
 */
#include "ProjectFileCommands.h"

#include "FileChoice.h"
#include "HarvestPage.h"
#include "HarvestTab.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ProjectFileWriter.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "RunHost.h"
#include "RunLoad.h"
#include "TableLoad.h"
#include "UserInteraction.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr int ProgressSteps = 1000;

} // namespace

ProjectFileCommands::ProjectFileCommands(ProgramSettings &settings, UserInteraction &interaction,
                                         MainStatusBar &statusBar, RunHost &host, QObject *parent)
    : QObject(parent), m_settings(settings), m_interaction(interaction), m_statusBar(statusBar), m_host(host),
      m_write(statusBar, host)
{
    connect(&m_worker, &Worker::finished, this, &ProjectFileCommands::loadFinished);
}

// Defined here, where TableLoad is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
ProjectFileCommands::~ProjectFileCommands() = default;

void ProjectFileCommands::SaveData(HarvestPage &page)
{
    ResultGrid &grid = page.grid();
    if (grid.projection()->rowCount() == 0) {
        m_interaction.showWarning(tr("There is no data to save"));
        return;
    }
    const KindDescription &kind = page.description();
    const QString fileName = FileChoice::fileToWrite(m_interaction, kind.projectFilter, m_settings.WorkingDir,
                                                     kind.projectExtension);
    if (fileName.isEmpty())
        return;
    page.ResetGrid();
    // With a filter only the rows shown are written, still in the order they were added.
    const ResultTable &table = page.table();
    const QList<int> records = grid.projection()->recordsShownInAddedOrder();
    m_write.start(
        &page.tab(), tr("Saving %1 ...").arg(QFileInfo(fileName).fileName()),
        [&table, records, fileName](const WriteWatch &watch) {
            return ExportResult{ProjectFileWriter::save(table, records, fileName, watch)};
        },
        [this, fileName](const ExportResult &result) {
            if (!result.problem)
                m_settings.WorkingDir = FileChoice::folderOf(fileName);
            else if (result.problem->what != Problem::What::Aborted)
                m_interaction.showError(translatedProblemText(*result.problem));
        });
}

void ProjectFileCommands::LoadData(HarvestPage &page, LoadMode mode)
{
    // The worker is tested first, so no question appears during a load, and m_load cannot be
    // replaced while in use.
    if (m_worker.isRunning() || !mayReplace(page, mode))
        return;
    const QString fileName =
        FileChoice::fileToRead(m_interaction, page.description().projectFilter, m_settings.WorkingDir);
    if (fileName.isEmpty())
        return;
    startLoad(page, mode, TableLoad::ofProjectFile(page.table(), fileName), tr("Loading data from file ..."),
              FileChoice::folderOf(fileName));
}

bool ProjectFileCommands::loadRun(HarvestPage &page, LoadMode mode, const HistoryPlace &history, qint64 run)
{
    if (m_worker.isRunning() || !mayReplace(page, mode))
        return false;
    startLoad(page, mode, historyRunLoad(page.table(), history, run), tr("Loading data from history ..."),
              QString());
    return true;
}

bool ProjectFileCommands::mayReplace(HarvestPage &page, LoadMode mode)
{
    // Appending, or loading into an empty table, passes without a question. The answer is
    // inverted: Yes means the user wants to save first, so the load is dropped, and No lets it
    // replace the rows.
    return mode == LoadMode::Append || page.table().recordCount() == 0 ||
           !m_interaction.askYesNo(tr("Do you want to save your data? Click 'No' to load project the file or "
                                      "click 'Yes' and use the Save button to save your data."));
}

void ProjectFileCommands::startLoad(HarvestPage &page, LoadMode mode, TableLoad load, const QString &text,
                                    const QString &folder)
{
    // Clearing waits until here, after the question and the file choice, so backing out of either
    // leaves the rows intact.
    if (mode == LoadMode::Replace && page.table().recordCount() > 0) {
        page.table().clear();
        m_statusBar.setCountText(QString());
        m_statusBar.setPageText(QString());
    }
    page.ResetGrid();
    m_loadingPage = &page;
    m_folderAfterLoad = folder;
    // The member keeps the load alive while the worker uses it, so it is set before the start and
    // reset only in loadFinished, once its outcome has been read.
    m_load = std::make_unique<TableLoad>(std::move(load));
    m_host.lockControls(page.tab(), true);
    m_host.setRunning(this);
    m_statusBar.startProgress(ProgressSteps);
    m_statusBar.setPageText(text);
    m_worker.start(m_load->work([this](qint64 done, qint64 total) { showProgress(done, total); }));
}

void ProjectFileCommands::showProgress(qint64 read, qint64 total)
{
    // A total of 0 is skipped, as it would divide by zero. Reading 512 of 2048 gives 512 * 1000 /
    // 2048 = 250; 1 of 5000 gives 0, which qMax raises to 1, the position startProgress began at.
    if (total > 0)
        m_statusBar.setProgress(int(qMax<qint64>(1, read * ProgressSteps / total)));
}

void ProjectFileCommands::loadFinished(const RunOutcome &workerOutcome)
{
    const RunOutcome outcome = m_load->outcome(workerOutcome);
    m_load.reset();
    // The lock and the running work are released before an error is shown, so the window is not
    // left locked behind the message.
    m_host.lockControls(m_loadingPage->tab(), false);
    m_host.setRunning(nullptr);
    m_statusBar.stopProgress();
    m_statusBar.setPageText(tr("Done"));
    // Only a load that read every line moves the working folder.
    if (outcome.end == RunEnd::Completed && !m_folderAfterLoad.isEmpty())
        m_settings.WorkingDir = m_folderAfterLoad;
    else if (outcome.end == RunEnd::Failed && outcome.problem)
        m_interaction.showError(translatedProblemText(*outcome.problem));
}

void ProjectFileCommands::requestCancel()
{
    m_worker.requestCancel();
}

void ProjectFileCommands::stopAndWait()
{
    m_worker.stop();
}
