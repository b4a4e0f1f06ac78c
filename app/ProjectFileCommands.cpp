#include "ProjectFileCommands.h"

#include "FileChoice.h"
#include "GridNames.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ProjectFileKind.h"
#include "ProjectFileWriter.h"
#include "ProjectRowAppender.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "UserInteraction.h"

#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int ProgressSteps = 1000;

const QString LoadQuestion =
    u"Do you want to save your data? Click 'No' to load project the file or click 'Yes' and "
    u"use the Save button to save your data."_s;

} // namespace

ProjectFileCommands::ProjectFileCommands(TMainForm &window)
    : QObject(&window), m_window(window), m_savePopup(new QMenu(&window)), m_loadPopup(new QMenu(&window))
{
    m_savePopup->setObjectName(u"SavePopup"_s);
    m_loadPopup->setObjectName(u"LoadPopup"_s);
    m_savePopup->addAction(u"Save to project file"_s, this, &ProjectFileCommands::Savetoprojectfile1Click);
    m_savePopup->addSeparator();
    m_loadPopup->addAction(u"Load project file"_s, this, &ProjectFileCommands::LoadProjectFile1Click);
    m_loadPopup->addAction(u"Append project file"_s, this, &ProjectFileCommands::AppendProjectFile1Click);
    for (TableKind kind : allTableKinds)
        connectButtons(kind);
    connect(&m_job, &ProjectLoadJob::linesRead, this, &ProjectFileCommands::addLines);
    connect(&m_job, &ProjectLoadJob::progressChanged, this, &ProjectFileCommands::showProgress);
    connect(&m_job, &ProjectLoadJob::finished, this, &ProjectFileCommands::loadFinished);
}

ProjectFileCommands::~ProjectFileCommands() = default;

void ProjectFileCommands::connectButtons(TableKind kind)
{
    HarvestTab &tab = m_window.harvestTab(kind);
    QPushButton *save = tab.saveButton();
    QPushButton *load = tab.loadButton();
    tab.connectCommand(save, [this, save, kind] { openMenu(m_savePopup, save, kind); });
    tab.connectCommand(load, [this, load, kind] { openMenu(m_loadPopup, load, kind); });
}

void ProjectFileCommands::openMenu(QMenu *menu, QPushButton *button, TableKind kind)
{
    m_window.setWhichGrid(GridNames::gridName(kind));
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

std::optional<TableKind> ProjectFileCommands::chosenKind() const
{
    return GridNames::kindOfGridName(m_window.whichGrid());
}

void ProjectFileCommands::Savetoprojectfile1Click()
{
    if (const auto kind = chosenKind())
        SaveData(m_window.grid(*kind));
}

void ProjectFileCommands::LoadProjectFile1Click()
{
    if (const auto kind = chosenKind())
        LoadData(m_window.grid(*kind), u"load"_s);
}

void ProjectFileCommands::AppendProjectFile1Click()
{
    if (const auto kind = chosenKind())
        LoadData(m_window.grid(*kind), u"append"_s);
}

void ProjectFileCommands::SaveData(ResultGrid &TheGrid)
{
    if (TheGrid.projection()->rowCount() == 0) {
        ShowWarningMessage(u"There is no data to save"_s);
        return;
    }
    const TableKind kind = TheGrid.table()->kind();
    const QString fileName = FileChoice::fileToWrite(ProjectFileKind::dialogFilter(kind),
                                                     m_window.WorkingDir(), ProjectFileKind::extension(kind));
    if (fileName.isEmpty())
        return;
    TMainForm::ResetGrid(TheGrid, m_window.layoutFile(kind));
    // With a filter only the rows shown are written, still in the order they were added.
    const QString error =
        ProjectFileWriter::save(*TheGrid.table(), TheGrid.projection()->recordsShownInAddedOrder(), fileName);
    if (!error.isEmpty()) {
        UserInteraction::instance().showError(error);
        return;
    }
    m_window.setWorkingDir(FileChoice::folderOf(fileName));
}

void ProjectFileCommands::LoadData(ResultGrid &TheTableView, const QString &ftype)
{
    if (m_job.isRunning())
        return;
    ResultTable &table = *TheTableView.table();
    const bool replacing = ftype == u"load"_s;
    if (replacing && table.recordCount() > 0 && UserInteraction::instance().askYesNo(LoadQuestion))
        return;
    const TableKind kind = table.kind();
    const QString fileName =
        FileChoice::fileToRead(ProjectFileKind::dialogFilter(kind), m_window.WorkingDir());
    if (fileName.isEmpty())
        return;
    if (replacing && table.recordCount() > 0) {
        table.clear();
        m_window.mainStatusBar()->setCountText(QString());
        m_window.mainStatusBar()->setPageText(QString());
    }
    TMainForm::ResetGrid(TheTableView, m_window.layoutFile(kind));
    startLoad(kind, fileName);
}

void ProjectFileCommands::startLoad(TableKind kind, const QString &fileName)
{
    m_loadingKind = kind;
    m_loadingFile = fileName;
    m_appender = std::make_unique<ProjectRowAppender>(*m_window.grid(kind).table(), fileName);
    m_takingLines = true;
    m_window.lockControls(m_window.harvestTab(kind), true);
    m_window.setRunning(this);
    MainStatusBar &statusBar = *m_window.mainStatusBar();
    statusBar.startProgress(ProgressSteps);
    statusBar.setPageText(u"Loading data from file ..."_s);
    m_job.start(fileName);
}

void ProjectFileCommands::addLines(const QList<ProjectLine> &lines)
{
    // Lines read ahead of an Abort or an error are not added.
    if (!m_takingLines)
        return;
    const QString error = m_appender->append(lines);
    if (!error.isEmpty()) {
        m_takingLines = false;
        m_job.fail(error);
    }
}

void ProjectFileCommands::showProgress(qint64 read, qint64 total)
{
    if (total > 0)
        m_window.mainStatusBar()->setProgress(int(qMax<qint64>(1, read * ProgressSteps / total)));
}

void ProjectFileCommands::loadFinished(const RunOutcome &outcome)
{
    m_takingLines = false;
    m_appender.reset();
    m_window.lockControls(m_window.harvestTab(m_loadingKind), false);
    m_window.setRunning(nullptr);
    MainStatusBar &statusBar = *m_window.mainStatusBar();
    statusBar.stopProgress();
    statusBar.setPageText(u"Done"_s);
    // Only a load that read every line moves the working folder.
    if (outcome.end == RunEnd::Completed)
        m_window.setWorkingDir(FileChoice::folderOf(m_loadingFile));
    else if (outcome.end == RunEnd::Failed)
        UserInteraction::instance().showError(outcome.message);
}

void ProjectFileCommands::requestCancel()
{
    m_takingLines = false;
    m_job.requestCancel();
}

void ProjectFileCommands::stopAndWait()
{
    m_takingLines = false;
    m_job.stop();
}
