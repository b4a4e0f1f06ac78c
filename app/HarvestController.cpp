/*
 * Runs a page's harvests, one at a time. goClick() locks the controls, empties the grid and starts
 * the worker with the query read from the tab; rowReady() adds the rows as they arrive, and
 * runFinished() reports the end and unlocks. The recorder is owned here from the start of a run to
 * the end of runFinished(), while the work holds only a plain pointer to it.
 */
#include "HarvestController.h"

#include "HarvestPage.h"
#include "HarvestRun.h"
#include "HarvestTab.h"
#include "HarvestTasks.h"
#include "HarvestWork.h"
#include "ProblemText.h"
#include "ResultTable.h"
#include "RunHost.h"
#include "UserInteraction.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

int selectedIndex(const QComboBox *list)
{
    // A tab without this list gives -1, the same index an empty combo box reports.
    return list ? list->currentIndex() : -1;
}

} // namespace

HarvestController::HarvestController(HarvestPage &page, MainStatusBar &statusBar, RunHost &host,
                                     UserInteraction &interaction, Site site, QObject *parent)
    : QObject(parent), StatusBarListener(statusBar), m_page(page), m_host(host), m_interaction(interaction),
      m_site(std::move(site))
{
    connect(&m_worker, &Worker::finished, this, &HarvestController::runFinished);
}

HarvestQuery HarvestController::query() const
{
    const HarvestTab &tab = m_page.tab();
    HarvestQuery query;
    query.kind = m_page.kind();
    query.categoryIndex = selectedIndex(tab.categoryList());
    query.sortIndex = selectedIndex(tab.sortByList());
    query.periodIndex = selectedIndex(tab.periodList());
    // The total list is used without a null test, unlike the others, so every tab needs one. Text
    // that is no number gives 0.
    query.totItems = tab.totalList()->currentText().toInt();
    if (tab.keywordEdit())
        query.phrase = tab.keywordEdit()->text();
    return query;
}

void HarvestController::goClick()
{
    // A second start would replace m_recorder while the running work still points to it.
    if (m_worker.isRunning())
        return;
    lock();
    m_page.ResetGrid();
    const HarvestQuery harvested = query();
    // Both functions are optional and are asked at each start, so a changed setting counts from
    // the next harvest on.
    const RunOptions options = m_site.runOptions ? m_site.runOptions() : RunOptions{};
    const QString history = m_site.recordingHistory ? m_site.recordingHistory() : QString();
    // Has to be in place before the worker starts, as the work gets its address. It may be null,
    // which the other methods test for.
    m_recorder =
        HarvestTasks::recorderFor(history, harvested, m_site.baseUrl, options, translatedProblemText);
    m_worker.start(harvestWork(harvested, m_site.baseUrl, options, *this, m_recorder.get()));
}

void HarvestController::requestCancel()
{
    // While the harvest is still going, only the worker is told and the recorder is left alone.
    m_worker.requestCancel();
    // Once the harvest ended, Abort stops a wait for a history that does not answer.
    if (m_recorder && m_recorder->hasEnded())
        m_recorder->giveUp();
}

void HarvestController::stopAndWait()
{
    // The request comes first, so that stop() meets a run already told to end.
    requestCancel();
    m_worker.stop();
}

void HarvestController::lock()
{
    // restore() undoes both steps; runFinished() calls it whatever the outcome was.
    m_host.lockControls(m_page.tab(), true);
    m_host.setRunning(this);
}

void HarvestController::restore()
{
    m_host.lockControls(m_page.tab(), false);
    m_host.setRunning(nullptr);
}

void HarvestController::runFinished(const RunOutcome &outcome)
{
    // A warning comes while the run's last panels still show; a failure is shown as the
    // window shows any error, after the controls came back. The recorder ended with the run; a
    // history that failed is told once, after it.
    const HarvestTasks::HarvestEnd end = HarvestTasks::endOf(outcome, m_recorder.get());
    if (end.warning)
        m_interaction.showWarning(translatedProblemText(*end.warning));
    restore();
    HarvestRun::showEnded(*this, Wording::Translated);
    if (end.failure)
        m_interaction.showError(translatedProblemText(*end.failure));
    // Independent of the failure above: a harvest can fail and also go unrecorded, and then both
    // messages appear.
    if (end.notRecorded)
        m_interaction.showWarning(translatedProblemText(*end.notRecorded));
    // Released last, because endOf() reads it; from here on requestCancel() finds no recorder to
    // give up.
    m_recorder.reset();
}

void HarvestController::rowReady(const HarvestRow &row)
{
    // A row the table refuses is reported at once, and the harvest is not cancelled from here.
    if (const std::optional<Problem> problem = m_page.table().appendRow(row.cells))
        m_interaction.showError(translatedProblemText(*problem));
}
