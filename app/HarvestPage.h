#pragma once

#include "GridLayout.h"
#include "KindDescription.h"
#include "RunOptions.h"

#include <QObject>

#include <functional>
#include <optional>

class ExportCommands;
class GalleryView;
class GridAndGallery;
class PictureLoader;
class HarvestController;
class HarvestTab;
class MainStatusBar;
class PreviewCommands;
class ProjectFileCommands;
class QMenu;
class QPushButton;
class ResultGrid;
class ResultTable;
class RowCommands;
class RunHost;
class UserInteraction;
class WebpageOpener;
struct ProgramSettings;

// One harvest tab and all that belongs to it: its widgets, its table and grid, its harvest,
// its row commands, and the Save and Load menus whose entries act on it.
class HarvestPage : public QObject
{
    Q_OBJECT

public:
    // What a page works with, all owned by the window.
    struct Services
    {
        MainStatusBar &statusBar;
        RunHost &host;
        UserInteraction &interaction;
        WebpageOpener &opener;
        ProgramSettings &settings;
        ProjectFileCommands &projectFiles;
        ExportCommands &exports;
        PreviewCommands &previews;
        // The Parallel box and the INI file's delay, read at each Go.
        std::function<RunOptions()> runOptions;
        // The history a harvest is recorded in, read at each Go; empty: not recorded.
        std::function<QString()> recordingHistory;
    };

    HarvestPage(TableKind kind, const Services &services, QObject *parent = nullptr);
    ~HarvestPage() override;

    TableKind kind() const { return m_kind.kind; }
    const KindDescription &description() const { return m_kind; }
    HarvestTab &tab() const { return *m_tab; }
    ResultTable &table() const { return *m_table; }
    ResultGrid &grid() const { return *m_grid; }
    // The grid and the gallery, and the switch between them.
    GridAndGallery &views() const { return *m_views; }
    GalleryView &gallery() const;
    HarvestController &harvest() const { return *m_harvest; }
    RowCommands &rowCommands() const { return *m_rowCommands; }
    bool showsRows() const;
    // Pictures in the grid and the gallery from the loader, or none (nullptr).
    void showPictures(PictureLoader *loader);

    // Keeps the grid's layout as the designed one and writes it to the kind's layout file;
    // the window does this when it is first shown.
    void storeDesignedLayout();
    // ResetGrid: the designed layout comes back; the records and the filter stay.
    void ResetGrid();
    // ClearGrid: asks "Clear all data?" and on Yes empties the table and its filter, empties the
    // status panels 0 to 2 and restores the designed layout. A table without records asks nothing.
    void ClearGrid();

private:
    QMenu *saveMenu(ProjectFileCommands &projectFiles, ExportCommands &exports);
    QMenu *loadMenu(ProjectFileCommands &projectFiles);
    void openMenu(QMenu *menu, QPushButton *button);
    GalleryView *buildGallery();
    // The count column the query sorts by, or the kind's first count when it sorts by none.
    int sortedCountColumn() const;

    const KindDescription &m_kind;
    const Services m_services;
    ResultTable *m_table;
    ResultGrid *m_grid;
    GridAndGallery *m_views;
    HarvestTab *m_tab;
    HarvestController *m_harvest;
    RowCommands *m_rowCommands;
    std::optional<GridLayout> m_designedLayout;
};
