/*
 * Assembles one harvest tab from its parts and routes its buttons to them. The constructor creates
 * table, grid, gallery and tab widgets in that order, then the harvest and the row commands, and
 * connects the buttons last; after that, control arrives through those connections. Grid and
 * gallery share one table, and the gallery passes its menu, copy and delete requests on as the
 * grid's own signals. Reset and Clear both return to the layout that storeDesignedLayout() has
 * kept.
 */
#include "HarvestPage.h"

#include "CommandButton.h"
#include "ExportCommands.h"
#include "GalleryView.h"
#include "GridAndGallery.h"
#include "HarvestController.h"
#include "HarvestTab.h"
#include "MainStatusBar.h"
#include "PreviewCommands.h"
#include "ProgramSettings.h"
#include "ProjectFileCommands.h"
#include "QueryWords.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowCommands.h"
#include "RunComparison.h"
#include "TrendFigures.h"
#include "WebpageOpener.h"
#include "WindowTexts.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

// The initializers build on each other in the order the members are declared: the grid takes the
// table, buildGallery() reads m_grid and m_kind, and the tab takes m_views. Reordering the members
// would hand on pointers that are not set yet.
HarvestPage::HarvestPage(TableKind kind, const Services &services, QObject *parent)
    : QObject(parent), m_kind(KindDescription::of(kind)), m_services(services),
      m_table(new ResultTable(kind)), m_grid(new ResultGrid(m_table)),
      m_views(new GridAndGallery(m_grid, buildGallery())), m_tab(new HarvestTab(m_kind, m_views))
{
    // Owned by its grid, so it is deleted after the grid's views stopped using it.
    m_table->setParent(m_grid);
    // The two functions are passed on uncalled, so each Go reads current values, while the site
    // address is taken as it stands now.
    m_harvest = new HarvestController(
        *this, services.statusBar, services.host, services.interaction,
        {services.settings.siteUrl, services.runOptions, services.recordingHistory}, this);
    m_rowCommands = new RowCommands(*m_tab, *m_grid, services.interaction, services.opener,
                                    services.statusBar, services.host, this);
    // The tab keeps a button disabled until a command is connected, so a button left out here
    // could not be clicked.
    m_tab->connectCommand(m_tab->goButton(), [this] { m_harvest->goClick(); });
    m_tab->connectCommand(m_tab->resetButton(), [this] { ResetGrid(); });
    m_tab->connectCommand(m_tab->clearButton(), [this] { ClearGrid(); });
    m_tab->connectCommand(m_tab->previewButton(), [this] { m_services.previews.preview(*this); });
    QMenu *save = saveMenu(services.projectFiles, services.exports);
    QMenu *load = loadMenu(services.projectFiles);
    nameMenuAfter(*save, *m_tab->saveButton());
    nameMenuAfter(*load, *m_tab->loadButton());
    m_tab->connectCommand(m_tab->saveButton(), [this, save] { openMenu(save, m_tab->saveButton()); });
    m_tab->connectCommand(m_tab->loadButton(), [this, load] { openMenu(load, m_tab->loadButton()); });
    connect(m_grid, &ResultGrid::drawn, &services.statusBar, &MainStatusBar::setCountText);
}

HarvestPage::~HarvestPage() = default;

GalleryView *HarvestPage::buildGallery()
{
    // The sort function reads m_tab, which is not set while the gallery is being built, so it may
    // only be called once the constructor has got past its initializers.
    auto *gallery = new GalleryView(
        *m_grid, [this] { return sortedCountColumn(); }, m_kind.columnOf(u"User"));
    // The gallery's commands are the grid's: its menu, its copy and delete, its link.
    connect(gallery, &GalleryView::contextMenuRequested, m_grid, &ResultGrid::contextMenuRequested);
    connect(gallery, &GalleryView::copyRequested, m_grid, &ResultGrid::copyRequested);
    connect(gallery, &GalleryView::deleteRequested, m_grid, &ResultGrid::deleteRequested);
    connect(gallery, &GalleryView::recordActivated, this, [this](int record) {
        m_services.opener.ShowWebpage(m_table->cellText(record, m_kind.identityColumn));
    });
    return gallery;
}

GalleryView &HarvestPage::gallery() const
{
    return m_views->gallery();
}

// orderingCount() yields an index into the list of count columns, not a column number, hence the
// step through position. The empty list has to be caught first, as at() needs a valid index; -1
// then stands for no column.
int HarvestPage::sortedCountColumn() const
{
    QueryWords query;
    query.sort = m_tab->sortByList()->currentText();
    const QList<const ColumnDef *> counts = TrendFigures::columnsWhere(m_kind, true);
    return counts.isEmpty() ? -1 : counts.at(RunComparison::orderingCount(m_kind, query))->position;
}

void HarvestPage::showPictures(PictureLoader *loader)
{
    m_grid->setPictures(loader);
    gallery().setPictures(loader);
}

bool HarvestPage::showsRows() const
{
    return m_grid->projection()->rowCount() > 0;
}

QMenu *HarvestPage::saveMenu(ProjectFileCommands &projectFiles, ExportCommands &exports)
{
    auto *menu = new QMenu(m_tab);
    menu->setObjectName(u"SavePopup"_s);
    // The entries hold the command objects by reference, so these must outlive the menu, which is
    // deleted with m_tab.
    menu->addAction(tr("Save to project file"), this, [this, &projectFiles] { projectFiles.SaveData(*this); })
        ->setObjectName(u"Savetoprojectfile1"_s);
    menu->addSeparator();
    for (ExportFormat format : allExportFormats) {
        const ExportFormatDescription &described = ExportFormatDescription::of(format);
        // The format is captured by value because the loop variable is gone when the entry is
        // chosen.
        menu->addAction(WindowTexts::ofExportFormats(described.menuText), this,
                        [this, &exports, format] { exports.ExportData(*this, format); })
            ->setObjectName(described.menuItemName);
    }
    return menu;
}

QMenu *HarvestPage::loadMenu(ProjectFileCommands &projectFiles)
{
    using Mode = ProjectFileCommands::LoadMode;
    auto *menu = new QMenu(m_tab);
    menu->setObjectName(u"LoadPopup"_s);
    menu->addAction(tr("Load project file"), this,
                    [this, &projectFiles] { projectFiles.LoadData(*this, Mode::Replace); })
        ->setObjectName(u"LoadProjectFile1"_s);
    menu->addAction(tr("Append project file"), this,
                    [this, &projectFiles] { projectFiles.LoadData(*this, Mode::Append); })
        ->setObjectName(u"AppendProjectFile1"_s);
    return menu;
}

void HarvestPage::openMenu(QMenu *menu, QPushButton *button)
{
    // The point is the button's lower left corner: for a button 25 pixels high, 25 below its top
    // edge. popup() returns at once; the chosen entry's action runs later.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void HarvestPage::storeDesignedLayout()
{
    m_designedLayout = m_grid->currentLayout();
    // Folder and file name are joined as they are, so one of them has to bring the separator.
    m_designedLayout->store(m_services.settings.ConfigDir + m_kind.grid.layoutFile);
}

void HarvestPage::ResetGrid()
{
    // Nothing happens until storeDesignedLayout() has run once.
    if (m_designedLayout)
        m_grid->applyLayout(*m_designedLayout);
}

void HarvestPage::ClearGrid()
{
    // Unless the records were cleared, the status panels and the layout stay as they are.
    if (!RowCommands::clearAllRecords(*m_grid, m_services.interaction))
        return;
    MainStatusBar &statusBar = m_services.statusBar;
    statusBar.setCountText(QString());
    statusBar.setPageText(QString());
    statusBar.setItemText(QString());
    ResetGrid();
}
