#include "HarvestController.h"

#include "CellConversionError.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "UserInteraction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

HarvestKind harvestKind(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return HarvestKind::PopularPins;
    case TableKind::PopularBoards:
        return HarvestKind::PopularBoards;
    case TableKind::TopPinners:
        return HarvestKind::TopPinners;
    case TableKind::KeywordSearch:
        return HarvestKind::KeywordSearch;
    }
    return HarvestKind::PopularPins;
}

int selectedIndex(const QComboBox *list)
{
    return list ? list->currentIndex() : -1;
}

} // namespace

HarvestController::HarvestController(TMainForm &window) : QObject(&window), m_window(window)
{
    connectJob();
    connectGo(TableKind::PopularPins, &HarvestController::PopularPinsGoBtnClick);
    connectGo(TableKind::PopularBoards, &HarvestController::BoardsGoBtnClick);
    connectGo(TableKind::TopPinners, &HarvestController::TopGoBtnClick);
    connectGo(TableKind::KeywordSearch, &HarvestController::SearchGoBtnClick);
    m_window.setStopRunningWork([this] { m_job.stop(); });
}

HarvestQuery HarvestController::queryOf(TableKind kind) const
{
    const HarvestTab &tab = m_window.harvestTab(kind);
    HarvestQuery query;
    query.kind = harvestKind(kind);
    query.categoryIndex = selectedIndex(tab.categoryList());
    query.sortIndex = selectedIndex(tab.sortByList());
    query.periodIndex = selectedIndex(tab.periodList());
    query.totItems = tab.totalList()->currentText().toInt();
    if (tab.keywordEdit())
        query.phrase = tab.keywordEdit()->text();
    return query;
}

void HarvestController::connectGo(TableKind kind, void (HarvestController::*handler)())
{
    HarvestTab &tab = m_window.harvestTab(kind);
    tab.connectCommand(tab.goButton(), [this, handler] { (this->*handler)(); });
}

void HarvestController::goClick(TableKind kind)
{
    if (m_job.isRunning())
        return;
    lock(kind);
    m_window.ResetGrid(m_window.grid(kind), m_window.layoutFile(kind));
    // Starting the job clears abort before Abort can be pressed.
    m_job.start(queryOf(kind), m_window.siteUrl());
}

void HarvestController::lock(TableKind kind)
{
    m_runningKind = kind;
    m_aboutWasEnabled = m_window.aboutButton()->isEnabled();
    m_window.aboutButton()->setEnabled(false);
    m_window.lockControls(m_window.harvestTab(kind), true);
    m_window.setRunning(true);
}

void HarvestController::restore()
{
    // About comes back as it was: it stays off while it has no box to show.
    m_window.aboutButton()->setEnabled(m_aboutWasEnabled);
    m_window.lockControls(m_window.harvestTab(m_runningKind), false);
    m_window.setRunning(false);
}

void HarvestController::connectJob()
{
    MainStatusBar *statusBar = m_window.mainStatusBar();
    QProgressBar *progressBar = statusBar->ProgressBar1();
    connect(&m_job, &HarvestJob::pageTextChanged, statusBar, &MainStatusBar::setPageText);
    connect(&m_job, &HarvestJob::itemTextChanged, statusBar, &MainStatusBar::setItemText);
    connect(&m_job, &HarvestJob::progressStarted, progressBar, [progressBar](int maximum) {
        progressBar->setMaximum(maximum);
        progressBar->setValue(1);
        progressBar->setVisible(true);
    });
    connect(&m_job, &HarvestJob::progressChanged, progressBar, &QProgressBar::setValue);
    connect(&m_job, &HarvestJob::progressStopped, progressBar, [progressBar] {
        progressBar->setValue(0);
        progressBar->setVisible(false);
    });
    connect(&m_job, &HarvestJob::rowReady, this, &HarvestController::appendRow);
    connect(&m_job, &HarvestJob::finished, this, &HarvestController::runFinished);
}

void HarvestController::appendRow(const QStringList &cells)
{
    try {
        m_window.table(m_runningKind).appendRow(cells);
    } catch (const CellConversionError &error) {
        UserInteraction::instance().showError(error.message());
    }
}

void HarvestController::runFinished(HarvestEnd, const QString &errorText)
{
    restore();
    // An error that ended the run is shown as the window shows any uncaught error.
    if (!errorText.isEmpty())
        UserInteraction::instance().showError(errorText);
}
