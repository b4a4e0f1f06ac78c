#pragma once

#include "MakerAddresses.h"
#include "RunHost.h"
#include "RunOptions.h"
#include "StartupOptions.h"
#include "TableKind.h"

#include <QMainWindow>

#include <functional>

class BrowserView;
class ClickableLogo;
class TAboutForm;
class TVersionForm;
class VersionCheck;
class HarvestController;
class ExportCommands;
class ProjectFileCommands;
class HarvestTab;
struct HarvestTabDesign;
class MainStatusBar;
class QSpinBox;
class QTabWidget;
class QToolButton;
class ResultGrid;
class ResultTable;
class Ribbon;

// The main window: the ribbon, the welcome tab, the four harvesting tabs with
// their tables, and the status bar. It holds the program's start-up settings.
class TMainForm : public QMainWindow, public RunHost
{
    Q_OBJECT

public:
    explicit TMainForm(const StartupOptions &options, QWidget *parent = nullptr);
    ~TMainForm() override;

    static QString captionFor(const QString &version);
    static QString closeQuestion();

    // Start-up settings.
    const QString &CurDir() const { return m_CurDir; }
    const QString &SoftIniFile() const { return m_SoftIniFile; }
    const QString &SOFTVERSION() const { return m_SOFTVERSION; }
    const MakerAddresses &makerAddresses() const { return m_maker; }
    // Base address of the statistics site (scheme and host, no trailing "/").
    QString siteUrl() const;
    // DataGridIniFile, BoardsGridIniFile, TopGridIniFile or SearchGridIniFile.
    QString layoutFile(TableKind kind) const;
    const QString &WorkingDir() const { return m_WorkingDir; }
    void setWorkingDir(const QString &folder) { m_WorkingDir = folder; }
    const QString &whichGrid() const { return m_whichGrid; }
    void setWhichGrid(const QString &gridName) { m_whichGrid = gridName; }

    // Widgets the commands of the tabs work with.
    HarvestTab &harvestTab(TableKind kind) const;
    ResultTable &table(TableKind kind) const;
    ResultGrid &grid(TableKind kind) const;
    QToolButton *aboutButton() const { return m_aboutBtn; }
    TAboutForm *aboutForm() const { return m_aboutForm; }
    TVersionForm *versionForm() const { return m_versionForm; }
    VersionCheck *versionCheck() const { return m_versionCheck; }
    QToolButton *abortButton() const { return m_abortBtn; }
    // The ribbon's "Parallel" box: requests a harvest keeps in flight at once.
    QSpinBox *parallelSpinBox() const { return m_parallelSpin; }
    // How the next harvest fetches: the Parallel box and the INI file's RequestDelayMs.
    RunOptions runOptions() const;
    QTabWidget *mainPageControl() const { return m_pageControl; }
    MainStatusBar *mainStatusBar() const { return m_statusBar; }
    BrowserView *welcomeBrowser() const { return m_welcomeBrowser; }

    // Restores a table view's designed layout from its layout file; records and the filter stay.
    static void ResetGrid(ResultGrid &TheTableView, const QString &theGridIniFile);
    // Asks "Clear all data?" and on Yes empties the table and its filter, empties the status
    // panels 0 to 2 and restores the designed layout. Nothing happens on a table without records.
    void ClearGrid(ResultGrid &TheTableView, const QString &theGridIniFile);

    // A harvest's lock: About, the tab's command buttons and the page control. About comes
    // back as it was before the lock.
    void lockControls(HarvestTab &tab, bool locked) override;
    // While a harvest or a load runs, Abort is enabled and asks it to stop; closing the
    // window stops it first.
    void setRunning(RunningWork *work) override;
    bool isRunning() const { return m_runningWork != nullptr; }

    // The Save and Load buttons' menus and commands.
    ProjectFileCommands &projectFileCommands() const { return *m_projectFileCommands; }
    ExportCommands &exportCommands() const { return *m_exportCommands; }

    // The Go commands of the four tabs.
    void PopularPinsGoBtnClick();
    void BoardsGoBtnClick();
    void TopGoBtnClick();
    void SearchGoBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow(BrowserView::Kind browser);
    Ribbon *buildRibbon();
    QWidget *buildWelcomeTab(BrowserView::Kind browser);
    void addHarvestTab(const HarvestTabDesign &design);
    void addHarvestController(TableKind kind, void (TMainForm::*goClick)());
    HarvestController &harvestController(TableKind kind) const;
    void stopRunningWork();

    void FormCreate();
    void FormShow();
    void FormActivate();
    void createAboutAndVersionNotice();
    bool FormClose();
    bool anyTableShowsRows() const;
    void writeSettings() const;

    void CloseBtnClick();
    void TheHelpBtnClick();
    void AboutBtnClick();
    void OrvalenBtnClick();
    void TopLogoClick();
    void AbortBtnClick();

    QString m_CurDir;
    QString m_SoftIniFile;
    QString m_SOFTVERSION;
    QUrl m_site;
    QUrl m_makerSite;
    MakerAddresses m_maker;
    QString m_WorkingDir;
    QString m_whichGrid;

    QToolButton *m_closeBtn = nullptr;
    QToolButton *m_theHelpBtn = nullptr;
    QToolButton *m_aboutBtn = nullptr;
    QToolButton *m_orvalenBtn = nullptr;
    QToolButton *m_abortBtn = nullptr;
    QSpinBox *m_parallelSpin = nullptr;
    int m_requestDelayMs = 0;
    ClickableLogo *m_topLogo = nullptr;
    QTabWidget *m_pageControl = nullptr;
    BrowserView *m_welcomeBrowser = nullptr;
    QList<HarvestTab *> m_harvestTabs;
    QList<ResultTable *> m_tables;
    QList<ResultGrid *> m_grids;
    QList<HarvestController *> m_harvestControllers;
    ProjectFileCommands *m_projectFileCommands = nullptr;
    ExportCommands *m_exportCommands = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    TAboutForm *m_aboutForm = nullptr;
    TVersionForm *m_versionForm = nullptr;
    VersionCheck *m_versionCheck = nullptr;
    bool m_checkVersion = true;

    bool m_shown = false;
    RunningWork *m_runningWork = nullptr;
    bool m_aboutEnabledBeforeLock = false;
    bool m_geometryRestored = false;
};
