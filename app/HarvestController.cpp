#include "HarvestController.h"

#include "CellConversionError.h"
#include "HarvestRowSink.h"
#include "HarvestRun.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ResultGrid.h"
#include "RunHost.h"
#include "UserInteraction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

int selectedIndex(const QComboBox *list)
{
    return list ? list->currentIndex() : -1;
}

} // namespace

HarvestController::HarvestController(HarvestTab &tab, ResultGrid &grid, MainStatusBar &statusBar,
                                     RunHost &host, Site site, QObject *parent)
    : QObject(parent), m_tab(tab), m_grid(grid), m_statusBar(statusBar), m_host(host), m_site(std::move(site))
{
    connectJob();
}

HarvestQuery HarvestController::query() const
{
    HarvestQuery query;
    query.kind = m_tab.design().kind;
    query.categoryIndex = selectedIndex(m_tab.categoryList());
    query.sortIndex = selectedIndex(m_tab.sortByList());
    query.periodIndex = selectedIndex(m_tab.periodList());
    query.totItems = m_tab.totalList()->currentText().toInt();
    if (m_tab.keywordEdit())
        query.phrase = m_tab.keywordEdit()->text();
    return query;
}

void HarvestController::goClick()
{
    if (m_job.isRunning())
        return;
    lock();
    TMainForm::ResetGrid(m_grid, m_site.layoutFile);
    m_job.start(query(), m_site.baseUrl, m_site.runOptions ? m_site.runOptions() : RunOptions{});
}

void HarvestController::requestCancel()
{
    m_job.requestCancel();
}

void HarvestController::stopAndWait()
{
    m_job.stop();
}

void HarvestController::lock()
{
    m_host.lockControls(m_tab, true);
    m_host.setRunning(this);
}

void HarvestController::restore()
{
    m_host.lockControls(m_tab, false);
    m_host.setRunning(nullptr);
}

void HarvestController::connectJob()
{
    connect(&m_job, &HarvestJob::pageTextChanged, this, &HarvestController::pageTextChanged);
    connect(&m_job, &HarvestJob::itemTextChanged, this, &HarvestController::itemTextChanged);
    connect(&m_job, &HarvestJob::progressStarted, this, &HarvestController::progressStarted);
    connect(&m_job, &HarvestJob::progressChanged, this, &HarvestController::progressChanged);
    connect(&m_job, &HarvestJob::progressStopped, this, &HarvestController::progressStopped);
    connect(&m_job, &HarvestJob::rowReady, this, &HarvestController::rowReady);
    connect(&m_job, &HarvestJob::finished, this, &HarvestController::runFinished);
}

void HarvestController::runFinished(const RunOutcome &outcome)
{
    // A warning comes while the run's last panels still show; an escaped error is
    // shown as the window shows any uncaught error, after the controls came back.
    if (outcome.end != RunEnd::Failed && !outcome.message.isEmpty())
        UserInteraction::instance().showWarning(outcome.message);
    restore();
    HarvestRun::showEnded(*this);
    if (outcome.end == RunEnd::Failed)
        UserInteraction::instance().showError(outcome.message);
}

void HarvestController::pageTextChanged(const QString &text)
{
    m_statusBar.setPageText(text);
}

void HarvestController::itemTextChanged(const QString &text)
{
    m_statusBar.setItemText(text);
}

void HarvestController::progressStarted(int maximum)
{
    m_statusBar.startProgress(maximum);
}

void HarvestController::progressChanged(int position)
{
    m_statusBar.setProgress(position);
}

void HarvestController::progressStopped()
{
    m_statusBar.stopProgress();
}

void HarvestController::rowReady(const HarvestRow &row)
{
    try {
        HarvestRowSink(*m_grid.table()).append(row);
    } catch (const CellConversionError &error) {
        UserInteraction::instance().showError(error.message());
    }
}
