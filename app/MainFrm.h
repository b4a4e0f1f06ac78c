#pragma once

#include "BrowserView.h"
#include "PictureLoader.h"
#include "ProgramSettings.h"
#include "RunHost.h"
#include "RunOptions.h"
#include "StartupOptions.h"
#include "TableKind.h"
#include "WebpageOpener.h"

#include <QMainWindow>

#include <array>
#include <memory>

class ClickableLogo;
class DemoHistory;
class ExportCommands;
class HarvestPage;
class HistoryPage;
class QCheckBox;
class MainStatusBar;
class PreviewCommands;
class ProjectFileCommands;
class ReportCommands;
class QSpinBox;
class QTabWidget;
class QToolButton;
class Ribbon;
class TAboutForm;
class TVersionForm;
class UserInteraction;
class VersionCheck;
class WatchEditor;

// The main window: the ribbon, the welcome tab, one page per harvest tab, and the status
// bar; start-up and close. Each page does its own commands.
class TMainForm : public QMainWindow, public RunHost
{
    Q_OBJECT

public:
    // Everything the window shows or asks goes through interaction.
    TMainForm(const StartupOptions &options, UserInteraction &interaction, QWidget *parent = nullptr);
    ~TMainForm() override;

    static QString captionFor(const QString &version);
    static QString closeQuestion();

    HarvestPage &page(TableKind kind) const;
    HistoryPage &historyPage() const { return *m_historyPage; }
    // The ribbon's Pictures box, and what loads the pictures while it is checked.
    QCheckBox &picturesCheck() const { return *m_picturesCheck; }
    PictureLoader &pictures() const { return *m_pictureLoader; }
    // Folders and sites; the file commands move WorkingDir.
    ProgramSettings &settings() { return m_settings; }
    const QString &SoftIniFile() const { return m_SoftIniFile; }
    // How the next harvest fetches: the Parallel box, the INI file's RequestDelayMs and the site's proxy.
    RunOptions runOptions() const;

    // A run's lock: About, the tab's command buttons and the page control. About comes back
    // as it was before the lock.
    void lockControls(HarvestTab &tab, bool locked) override;
    void lockWindow(bool locked) override;
    // While a harvest or a load runs, Abort is enabled and asks it to stop; closing the
    // window stops it first.
    void setRunning(RunningWork *work) override;
    bool hasRunningWork() const override { return isRunning(); }
    bool isRunning() const { return m_runningWork != nullptr; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow(BrowserView::Kind browser);
    Ribbon *buildRibbon();
    QWidget *buildWelcomeTab(BrowserView::Kind browser);
    void addHarvestPages();
    // demoHistory: the history is the demonstration's, filled when first shown empty.
    void addHistoryPage(bool demoHistory);
    HarvestPage &showPage(TableKind kind);
    // The Alerts… dialog: the user's [ALERTS], where their alert messages go.
    void editAlertDelivery();
    // The history a harvest is recorded in now; empty while the Record box is off.
    QString recordingHistory() const;
    void stopRunningWork();
    // Every result grid and gallery with pictures or without, as the Pictures box says.
    void showPictures();
    // The loader while the Pictures box is checked, else none.
    PictureLoader *shownPictures() const;
    // Where the thumbnails and a report's pictures are kept, and how they are fetched.
    PictureSettings pictureSettings() const;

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

    UserInteraction &m_interaction;
    WebpageOpener m_opener;
    ProgramSettings m_settings;
    QString m_SoftIniFile;
    QString m_SOFTVERSION;
    QUrl m_makerSite;
    ProxySetting m_siteProxy;
    ProxySetting m_makerSiteProxy;

    QToolButton *m_closeBtn = nullptr;
    QToolButton *m_theHelpBtn = nullptr;
    QToolButton *m_aboutBtn = nullptr;
    QToolButton *m_orvalenBtn = nullptr;
    QToolButton *m_abortBtn = nullptr;
    QSpinBox *m_parallelSpin = nullptr;
    QCheckBox *m_recordCheck = nullptr;
    QCheckBox *m_picturesCheck = nullptr;
    PictureLoader *m_pictureLoader = nullptr;
    bool m_picturesShownAtStart = true;
    qint64 m_pictureCacheBytes = qint64(500) << 20;
    int m_requestDelayMs = 0;
    ClickableLogo *m_topLogo = nullptr;
    QTabWidget *m_pageControl = nullptr;
    BrowserView *m_welcomeBrowser = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    ProjectFileCommands *m_projectFileCommands = nullptr;
    ExportCommands *m_exportCommands = nullptr;
    PreviewCommands *m_previewCommands = nullptr;
    ReportCommands *m_reportCommands = nullptr;
    std::array<HarvestPage *, std::size(allTableKinds)> m_pages{};
    HistoryPage *m_historyPage = nullptr;
    DemoHistory *m_demoHistory = nullptr;
    std::unique_ptr<WatchEditor> m_watchEditor;
    TAboutForm *m_aboutForm = nullptr;
    TVersionForm *m_versionForm = nullptr;
    VersionCheck *m_versionCheck = nullptr;
    bool m_checkVersion = true;

    bool m_shown = false;
    RunningWork *m_runningWork = nullptr;
    bool m_aboutEnabledBeforeLock = false;
    bool m_geometryRestored = false;
};
