#pragma once

#include "BackgroundWrite.h"
#include "ExportFormat.h"

#include <QObject>

class HarvestPage;
class HarvestTab;
class ResultGrid;
class MainStatusBar;
class RunHost;
class UserInteraction;
struct ProgramSettings;

// The export entries of the Save menus: each writes a page's table as the user sees it
// (filter, sorting, column order, hidden columns; groups expanded) and leaves the table's
// layout as it was. The file is written on a worker, with progress and Abort.
class ExportCommands : public QObject
{
    Q_OBJECT

public:
    ExportCommands(ProgramSettings &settings, UserInteraction &interaction, MainStatusBar &statusBar,
                   RunHost &host, QObject *parent = nullptr);

    void ExportData(HarvestPage &page, ExportFormat format);
    // A grid of no harvest tab (the History tab's trend table), its rows as shown but every column,
    // hidden ones too, in on-screen order: hiding a column is the grid's alone. The window is locked.
    void exportEveryColumn(ResultGrid &grid, ExportFormat format);

private:
    void exportColumns(ResultGrid &grid, const QList<int> &columns, HarvestTab *tab, ExportFormat format);
    void exportFinished(const ExportResult &result, const QString &fileName);
    void reportCutCells(int cutCells);

    ProgramSettings &m_settings;
    UserInteraction &m_interaction;
    BackgroundWrite m_write;
};
