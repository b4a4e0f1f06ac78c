/*
 * Builds the main window and joins its parts: a ribbon on top, a welcome tab with a browser, one
 * harvest tab per table kind and the History tab. The constructor runs the building steps in a
 * fixed order, because later ones use controls, paths and addresses that earlier ones set. Pages
 * and command objects reach the window as their host: running work registers through setRunning
 * and locks through lockWindow, which is what lets the Abort button and closing find it. Options
 * kept in the settings file are read once at start and written when the window closes.
 */
#include "MainFrm.h"

#include "AboutFrm.h"
#include "AlertsDialog.h"
#include "BrowserView.h"
#include "ChannelDelivery.h"
#include "ClickableLogo.h"
#include "DemoHistory.h"
#include "ExportCommands.h"
#include "FetchSettings.h"
#include "HarvestController.h"
#include "HarvestPage.h"
#include "HarvestTab.h"
#include "HistoryPage.h"
#include "MainStatusBar.h"
#include "PictureLoader.h"
#include "PreviewCommands.h"
#include "ProblemText.h"
#include "ProgramFolders.h"
#include "ProjectFileCommands.h"
#include "ReportCommands.h"
#include "ReportPdf.h"
#include "ReportPictureFetch.h"
#include "ResultGrid.h"
#include "Ribbon.h"
#include "SoftwareVersion.h"
#include "UserInteraction.h"
#include "VersionCheck.h"
#include "VersionFrm.h"
#include "WatchDialog.h"
#include "WebLoadHTML.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Also the smallest client size: with the frame the window is then 800 by 600.
constexpr QSize designedClientSize(784, 562);
constexpr QSize logoSize(381, 77);
constexpr int browserBorder = 8;

// The part before the slash is the section of the INI file, the rest is the entry. The entries for
// the version check, the CSV formula guard and the picture cache are read at start but not written
// by writeSettings, so closing the window leaves them as they are.
const QString workingDirKey = u"SETTINGS/WorkingDir"_s;
const QString geometryKey = u"WINDOW/Geometry"_s;
const QString historyLayoutKey = u"WINDOW/HistoryLayout"_s;
const QString checkVersionKey = u"SETTINGS/CheckVersion"_s;
const QString csvFormulaGuardKey = u"SETTINGS/CsvFormulaGuard"_s;
const QString recordKey = u"HISTORY/Record"_s;
const QString picturesKey = u"SETTINGS/Pictures"_s;
const QString pictureCacheKey = u"SETTINGS/PictureCacheMB"_s;
constexpr int DefaultPictureCacheMB = 500;
// Pictures in the data folder, one file each.
const QString pictureFolderName = u"pictures/"_s;
const QString historyFileName = u"history.sqlite"_s;
// The demonstration's runs never mix with the user's own.
const QString demoHistoryFileName = u"history-demo.sqlite"_s;

// A watch run's PDF report for a mail with [ALERTS] AttachReport: made on the worker that delivers
// the alerts, its pictures through the window's picture cache.
AttachmentMaker reportAttachment(const HistoryPlace &history, const PictureSettings &pictures,
                                 const ReportProgram &program)
{
    // Captured by value, because the maker is called after this function has returned, on another
    // thread. The inner lambda's reference then points to the closure's own copy of the picture
    // settings, which lasts as long as the call.
    return [=](qint64 run) -> tl::expected<AlertAttachment, QString> {
        const auto fetched = [&pictures](const QStringList &addresses) {
            return ReportPictureFetch::fetch(addresses, pictures);
        };
        // The folder to write into comes from pdfAttachment. A Problem is turned into text here,
        // since the maker's error type is a plain string.
        return WatchReports::pdfAttachment([&](const QString &folder) {
                   return WatchReports::write(history, run, folder, fetched, program, ReportPdf::saver());
               })
            .map_error([](const Problem &problem) { return problemText(problem); });
    };
}

} // namespace

TMainForm::TMainForm(const StartupOptions &options, UserInteraction &interaction, QWidget *parent)
    : QMainWindow(parent), m_interaction(interaction), m_opener(interaction), m_makerSite(options.makerSite),
      m_siteProxy(options.siteProxy), m_makerSiteProxy(options.makerSiteProxy),
      m_checkVersion(options.checkVersion)
{
    m_settings.CurDir = options.CurDir;
    m_picturesShownAtStart = options.pictures;
    // Without a folder of its own, the configuration lies beside the data.
    m_settings.ConfigDir = options.ConfigDir.isEmpty() ? options.CurDir : options.ConfigDir;
    m_settings.siteUrl = options.site.toString(QUrl::StripTrailingSlash);
    // A database named in the options wins over the demonstration flag. The file name is appended
    // without a separator, so CurDir has to end with one: "/data/" gives "/data/history.sqlite",
    // or "/data/history-demo.sqlite" for the demonstration.
    m_settings.historyDatabase =
        !options.historyDatabase.isEmpty()
            ? options.historyDatabase
            : options.CurDir + (options.demoHistory ? demoHistoryFileName : historyFileName);
    // The order matters. FormCreate fills ribbon controls that buildWindow makes; the About box
    // and version notice take the version and addresses that FormCreate sets; the history page
    // copies the settings file's path and needs the project file commands made with the harvest
    // pages.
    buildWindow(options.browser);
    FormCreate();
    createAboutAndVersionNotice();
    addHarvestPages();
    addHistoryPage(options.demoHistory);
    // Restored here and not in FormCreate, which runs before the history page exists.
    if (QFileInfo::exists(m_SoftIniFile))
        m_historyPage->restoreLayoutState(
            QSettings(m_SoftIniFile, QSettings::IniFormat).value(historyLayoutKey).toByteArray());
    // Made after FormCreate, so that the cache size and request delay from the settings file are
    // in what pictureSettings returns.
    m_pictureLoader = new PictureLoader(pictureSettings(), this);
    m_reportCommands = new ReportCommands({m_settings, m_interaction, *m_statusBar, *this,
                                           [this] { return pictureSettings(); },
                                           ReportProgram{u"Vantorel"_s, m_SOFTVERSION}},
                                          this);
    connect(&m_historyPage->trends(), &TrendPane::reportWanted, m_reportCommands, &ReportCommands::write);
    // Connected only now: FormCreate may toggle the box while there are no pages yet, and
    // showPictures uses them all. The direct call below applies the state the box ended up with.
    connect(m_picturesCheck, &QCheckBox::toggled, this, &TMainForm::showPictures);
    // Each comparison shows a trend grid of its own.
    connect(&m_historyPage->trends(), &TrendPane::shown, this,
            [this] { m_historyPage->trends().grid()->setPictures(shownPictures()); });
    showPictures();
    m_opener.setRefusalNotice([this](const QString &address) {
        m_statusBar->showNotice(tr("Not opened (not a web address): %1").arg(address));
    });
}

TMainForm::~TMainForm()
{
    // A run still going reports to the tables and panels: it ends while they exist.
    stopRunningWork();
    m_opener.setRefusalNotice({});
}

QString TMainForm::captionFor(const QString &version)
{
    return u"Vantorel ( Version "_s + version + u" )"_s;
}

QString TMainForm::closeQuestion()
{
    return tr(
        "Do you want to save your data? Click \"YES\" and use the Save button to save the data, or click "
        "\"NO\" to close the software.");
}

HarvestPage &TMainForm::page(TableKind kind) const
{
    // The kind's numeric value is the index into the array. Nothing is checked, so this may be
    // called only after addHarvestPages has filled it.
    return *m_pages[static_cast<std::size_t>(kind)];
}

// --- building the window ------------------------------------------------------------------

void TMainForm::buildWindow(BrowserView::Kind browser)
{
    setObjectName(u"MainForm"_s);
    setWindowIcon(QIcon(u":/icons/vantorel.svg"_s));
    setMinimumSize(designedClientSize);
    resize(designedClientSize);

    m_statusBar = new MainStatusBar;
    setStatusBar(m_statusBar);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildRibbon());

    m_pageControl = new QTabWidget;
    m_pageControl->setObjectName(u"MainPageControl"_s);
    m_pageControl->setDocumentMode(true);
    m_pageControl->setIconSize(QSize(16, 16));
    // Added first and so at index 0, which FormShow selects when the window first appears.
    m_pageControl->addTab(buildWelcomeTab(browser), QIcon(u":/icons/tab-welcome.svg"_s), tr(" Welcome "));
    layout->addWidget(m_pageControl, 1);
    setCentralWidget(central);
}

Ribbon *TMainForm::buildRibbon()
{
    auto *ribbon = new Ribbon;
    m_closeBtn =
        Ribbon::largeButton(u"CloseBtn"_s, tr("Close"), tr("Close Vantorel"), u":/icons/close.svg"_s);
    m_theHelpBtn = Ribbon::largeButton(u"TheHelpBtn"_s, tr("Help"), tr("Open the help pages in your browser"),
                                       u":/icons/help.svg"_s);
    m_aboutBtn =
        Ribbon::largeButton(u"AboutBtn"_s, tr("About"), tr("About Vantorel"), u":/icons/about.svg"_s);
    // The tool tip stays empty until FormCreate knows the maker's address.
    m_orvalenBtn = Ribbon::largeButton(u"OrvalenBtn"_s, u"Orvalen"_s, QString(), u":/icons/orvalen.svg"_s);
    m_abortBtn = Ribbon::largeButton(u"AbortBtn"_s, tr("Abort"), tr("Stop the running harvest or load"),
                                     u":/icons/abort.svg"_s);
    // Enabled by setRunning for as long as some work is registered.
    m_abortBtn->setEnabled(false);
    ribbon->addGroup(tr("File"), {m_closeBtn});
    ribbon->addGroup(tr("Other"), {m_theHelpBtn, m_aboutBtn, m_orvalenBtn});
    m_parallelSpin = Ribbon::smallSpinBox(u"ParallelSpin"_s, tr("Pages a harvest fetches at once"),
                                          RunOptions::MinParallelRequests, RunOptions::MaxParallelRequests);
    m_parallelSpin->setValue(RunOptions::DefaultParallelRequests);
    m_recordCheck = new QCheckBox(tr("Record"));
    m_recordCheck->setObjectName(u"RecordCheck"_s);
    m_recordCheck->setToolTip(tr("Keep every harvest in the history"));
    // A starting value, like those of the Parallel and Pictures controls: FormCreate replaces them
    // when there is a settings file.
    m_recordCheck->setChecked(true);
    m_picturesCheck = new QCheckBox(tr("Pictures"));
    m_picturesCheck->setObjectName(u"PicturesCheck"_s);
    m_picturesCheck->setToolTip(tr("Show the pictures of the pins, boards and pinners"));
    m_picturesCheck->setChecked(m_picturesShownAtStart);
    auto *checks = new QWidget;
    auto *checkColumn = new QVBoxLayout(checks);
    checkColumn->setContentsMargins(0, 0, 0, 0);
    checkColumn->setSpacing(2);
    checkColumn->addWidget(m_recordCheck);
    checkColumn->addWidget(m_picturesCheck);
    ribbon->addGroup(tr("Controls"), {m_abortBtn},
                     {Ribbon::captioned(tr("Parallel"), m_parallelSpin), checks});

    m_topLogo = new ClickableLogo(u":/images/logo.svg"_s, logoSize);
    m_topLogo->setObjectName(u"TopLogo"_s);
    m_topLogo->setAccessibleName(u"Orvalen"_s);
    ribbon->addRightWidget(m_topLogo);

    connect(m_closeBtn, &QToolButton::clicked, this, &TMainForm::CloseBtnClick);
    connect(m_theHelpBtn, &QToolButton::clicked, this, &TMainForm::TheHelpBtnClick);
    connect(m_aboutBtn, &QToolButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(m_orvalenBtn, &QToolButton::clicked, this, &TMainForm::OrvalenBtnClick);
    connect(m_abortBtn, &QToolButton::clicked, this, &TMainForm::AbortBtnClick);
    connect(m_topLogo, &ClickableLogo::clicked, this, &TMainForm::TopLogoClick);
    return ribbon;
}

QWidget *TMainForm::buildWelcomeTab(BrowserView::Kind browser)
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(browserBorder, browserBorder, browserBorder, browserBorder);
    m_welcomeBrowser = BrowserView::create(browser, tab);
    m_welcomeBrowser->setObjectName(u"WelcomeBrowser"_s);
    // The spaces around the caption only pad the tab, so the page's name is trimmed, and both use
    // the same translation.
    m_welcomeBrowser->setPageName(tr(" Welcome ").trimmed());
    connect(m_welcomeBrowser, &BrowserView::linkClicked, this,
            [this](const QString &url) { m_opener.ShowWebpage(url); });
    layout->addWidget(m_welcomeBrowser);
    return tab;
}

void TMainForm::addHarvestPages()
{
    // The three command objects come before the services, which hold references to them and are
    // shared by the pages.
    m_projectFileCommands = new ProjectFileCommands(m_settings, m_interaction, *m_statusBar, *this, this);
    m_exportCommands = new ExportCommands(m_settings, m_interaction, *m_statusBar, *this, this);
    m_previewCommands = new PreviewCommands(m_settings, m_interaction, m_opener, *m_statusBar, *this, this);
    // The last two members are functions and not values, so a page gets the Parallel and Record
    // settings as they are when it asks, not as they were at start.
    const HarvestPage::Services services{*m_statusBar,
                                         *this,
                                         m_interaction,
                                         m_opener,
                                         m_settings,
                                         *m_projectFileCommands,
                                         *m_exportCommands,
                                         *m_previewCommands,
                                         [this] { return runOptions(); },
                                         [this] { return recordingHistory(); }};
    for (TableKind kind : allTableKinds) {
        auto *page = new HarvestPage(kind, services, this);
        // Stored by the kind's value for page(), while the tabs appear in the order of
        // allTableKinds.
        m_pages[static_cast<std::size_t>(kind)] = page;
        const TabNames &names = page->description().tab;
        m_pageControl->addTab(&page->tab(), QIcon(names.iconPath), WindowTexts::ofKinds(names.caption));
    }
}

void TMainForm::addHistoryPage(bool demoHistory)
{
    // Kept by the window because the history page takes it by reference.
    m_watchEditor = std::make_unique<WatchDialogEditor>(this);
    // Where a watch's alerts go is the user's: the [ALERTS] of the settings file as it is when the run
    // starts.
    const auto alertDelivery = [file = m_SoftIniFile, proxy = m_siteProxy, pictures = pictureSettings(),
                                program = ReportProgram{u"Vantorel"_s, m_SOFTVERSION}](
                                   const HistoryPlace &history) -> std::unique_ptr<AlertDelivery> {
        // Works from the captured copies and not from the window's members. The alert settings are
        // read from the file at each call, whereas the proxy and picture settings are those of the
        // time the history page was added.
        return std::make_unique<ChannelDelivery>(AlertSettings::readFile(file),
                                                 DeliveryEnvironment::ofUser(proxy),
                                                 reportAttachment(history, pictures, program));
    };
    WatchListPane::Services watches{m_settings,
                                    m_interaction,
                                    *m_statusBar,
                                    *this,
                                    nullptr,
                                    {},
                                    [this](TableKind kind) { return page(kind).harvest().query(); },
                                    [this] { return runOptions(); },
                                    {},
                                    alertDelivery};
    // The lambda spells out its reference return type; without it the type would be deduced as a
    // HarvestPage by value, and a QObject can't be copied.
    m_historyPage = new HistoryPage(
        m_settings, m_interaction, *m_projectFileCommands,
        [this](TableKind kind) -> HarvestPage & { return showPage(kind); }, std::move(watches),
        *m_watchEditor,
        TrendPane::Services{m_settings, m_interaction, m_opener, *m_exportCommands, *m_statusBar, *this, {}},
        ChartPane::Services{m_settings, m_interaction, *m_statusBar, *this}, [this] { editAlertDelivery(); },
        this);
    m_pageControl->addTab(&m_historyPage->tab(), QIcon(u":/icons/tab-history.svg"_s), tr(" History "));
    // Each reading of the runs raises runsRead, which offers the list to the demonstration. Its
    // callback refreshes the page and so raises runsRead again, which is why the call goes to
    // fillUnlessFilled, with the runs just listed, and not to an unconditional fill.
    if (demoHistory) {
        m_demoHistory = new DemoHistory(
            m_settings.historyDatabase, *m_statusBar, *this, [this] { m_historyPage->refresh(); }, this);
        connect(m_historyPage, &HistoryPage::runsRead, m_demoHistory,
                [this] { m_demoHistory->fillUnlessFilled(m_historyPage->listedRuns()); });
    }
    // The runs a harvest recorded since show when the tab is next shown.
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this] {
        // The signal comes for a change to any tab, so the current one is compared with the
        // history's.
        if (m_pageControl->currentWidget() == &m_historyPage->tab())
            m_historyPage->refresh();
    });
}

void TMainForm::editAlertDelivery()
{
    // open() returns at once and leaves the dialog showing, so it lives on the heap and deletes
    // itself when closed.
    auto *dialog = new AlertsDialog(m_SoftIniFile, DeliveryEnvironment::ofUser(m_siteProxy), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

HarvestPage &TMainForm::showPage(TableKind kind)
{
    HarvestPage &shown = page(kind);
    m_pageControl->setCurrentWidget(&shown.tab());
    return shown;
}

// --- start, show, close ---------------------------------------------------------------------

void TMainForm::FormCreate()
{
    // Depends on ConfigDir, which the constructor has to set first. Everything later that reads or
    // writes settings uses this path.
    m_SoftIniFile = ProgramFolders::softIniFile(m_settings.ConfigDir);
    m_SOFTVERSION = GetSoftwareVersion(QString(), u"%d.%d.%d.%d"_s);
    setWindowTitle(captionFor(m_SOFTVERSION));
    // Comes before the tool tips below, and before the welcome page, Help and the version check
    // take their addresses from it.
    m_settings.maker = MakerAddresses::onSite(m_makerSite, m_makerSiteProxy);
    //: %1 is the maker's web address.
    m_orvalenBtn->setToolTip(tr("Go to %1").arg(m_settings.maker.OrvalenURL));
    m_topLogo->setToolTip(tr("Go to %1").arg(m_settings.maker.OrvalenURL));
    // On a first start there is no file: the controls keep the values buildRibbon gave them, and
    // showEvent centres the window.
    if (QFileInfo::exists(m_SoftIniFile)) {
        const QSettings ini(m_SoftIniFile, QSettings::IniFormat);
        m_settings.WorkingDir = ini.value(workingDirKey, m_settings.CurDir).toString();
        // Where the user left the window; the first start centres it at its designed size.
        m_geometryRestored = restoreGeometry(ini.value(geometryKey).toByteArray());
        // Either side can switch the check off, but the file can't switch it on again when the
        // start options turned it off.
        m_checkVersion = m_checkVersion && ini.value(checkVersionKey, true).toBool();
        m_settings.csvFormulaGuard = ini.value(csvFormulaGuardKey, true).toBool();
        m_recordCheck->setChecked(ini.value(recordKey, true).toBool());
        m_picturesCheck->setChecked(ini.value(picturesKey, m_picturesShownAtStart).toBool());
        // Megabytes to bytes, with one megabyte as the least: 500 gives 524288000, while 0, a
        // negative number or unreadable text gives 1048576. The widening to 64 bits comes before
        // the shift, since 2048 shifted by 20 no longer fits a 32-bit int.
        m_pictureCacheBytes = qint64(std::max(1, ini.value(pictureCacheKey, DefaultPictureCacheMB).toInt()))
                              << 20;
        const RunOptions fetching = FetchSettings::read(ini);
        m_parallelSpin->setValue(fetching.parallelRequests);
        // The delay has no control in the ribbon. It is held here, goes out with runOptions and
        // pictureSettings, and is written back unchanged at closing.
        m_requestDelayMs = fetching.requestDelayMs;
    }
}

QString TMainForm::recordingHistory() const
{
    // With Record unticked the path is empty, so one value tells a harvest page both whether and
    // where to record.
    return m_recordCheck->isChecked() ? m_settings.historyDatabase : QString();
}

RunOptions TMainForm::runOptions() const
{
    // Put together anew at each call, for the harvest pages, the watch list and writeSettings
    // alike.
    return RunOptions{m_parallelSpin->value(), m_requestDelayMs, m_siteProxy, Wording::Translated};
}

void TMainForm::createAboutAndVersionNotice()
{
    const MakerAddresses &maker = m_settings.maker;
    m_aboutForm = new TAboutForm(m_SOFTVERSION, maker, m_opener, this);
    m_versionForm = new TVersionForm(m_SOFTVERSION, maker, m_opener, this);
    m_versionCheck = new VersionCheck(maker.VersionURL, maker.proxy, m_SOFTVERSION, m_checkVersion, this);
    m_versionCheck->setObjectName(u"VersionCheck"_s);
    connect(m_versionCheck, &VersionCheck::newerVersionFound, m_versionForm, &TVersionForm::popUp);
    // finished is emitted whether the notice was accepted or dismissed, so the check hears of
    // both.
    connect(m_versionForm, &QDialog::finished, m_versionCheck, &VersionCheck::noticeClosed);
    // Queued: the notice's click has finished before the close question may come.
    connect(m_versionForm, &TVersionForm::closeProgramRequested, this, &TMainForm::CloseBtnClick,
            Qt::QueuedConnection);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again whenever a hidden window reappears; placing it and loading the
    // welcome page belong to the first one only.
    if (!m_shown) {
        m_shown = true;
        // Moves by the distance between the two centres. An 800 by 600 frame at (0, 0) has its
        // centre at (399, 299); on a free area of 1920 by 1080, centred at (959, 539), the window
        // goes to (560, 240).
        if (!m_geometryRestored)
            move(screen()->availableGeometry().center() - frameGeometry().center() + pos());
        FormShow();
    }
}

void TMainForm::FormShow()
{
    WebLoadHTML(*m_welcomeBrowser, u"<html><body><strong><span style=\"font-family:arial\">"_s +
                                       tr("Page loading, please wait ...") +
                                       u" </span></strong></body></html>"_s);
    // A zero timer fires once control is back in the event loop, so showing the window doesn't
    // wait for the navigation to begin. With the browser as its context, the call is dropped if
    // the browser is gone by then.
    QTimer::singleShot(0, m_welcomeBrowser, [this] {
        m_welcomeBrowser->navigate(QUrl(m_settings.maker.WelcomeURL, QUrl::StrictMode));
    });
    m_pageControl->setCurrentIndex(0);
    for (HarvestPage *page : m_pages)
        page->storeDesignedLayout();
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The event comes for losing activation as well as for gaining it; only the gain counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Every activation, also after a modal box closed; the check itself knows when it is done.
void TMainForm::FormActivate()
{
    // The window can be asked before createAboutAndVersionNotice has made the check.
    if (m_versionCheck)
        m_versionCheck->CheckVersion();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

bool TMainForm::FormClose()
{
    // Yes means the user wants to save first, so the window stays open; No lets it close. The
    // question is skipped when no table shows rows. Staying open returns before anything is
    // stopped, so a running harvest goes on.
    if (anyTableShowsRows() && m_interaction.askYesNo(closeQuestion()))
        return false;
    // Reached only when closing is certain, as stopped work can't be taken up again from here.
    stopRunningWork();
    writeSettings();
    return true;
}

bool TMainForm::anyTableShowsRows() const
{
    return std::any_of(m_pages.cbegin(), m_pages.cend(),
                       [](const HarvestPage *page) { return page->showsRows(); });
}

void TMainForm::writeSettings() const
{
    QSettings ini(m_SoftIniFile, QSettings::IniFormat);
    ini.setValue(workingDirKey, m_settings.WorkingDir);
    ini.setValue(geometryKey, saveGeometry());
    ini.setValue(historyLayoutKey, m_historyPage->layoutState());
    // Takes the whole of runOptions, so the delay read at start is kept along with the Parallel
    // value.
    FetchSettings::write(ini, runOptions());
    // Written as 1 or 0, which toBool in FormCreate reads back as true or false.
    ini.setValue(recordKey, m_recordCheck->isChecked() ? 1 : 0);
    ini.setValue(picturesKey, m_picturesCheck->isChecked() ? 1 : 0);
    ini.sync();
}

// --- runs -------------------------------------------------------------------------------------

void TMainForm::lockControls(HarvestTab &tab, bool locked)
{
    lockWindow(locked);
    tab.setLocked(locked);
}

void TMainForm::lockWindow(bool locked)
{
    // Remembers whether About was enabled, so that unlocking doesn't enable a button that was
    // disabled before. Locks must not nest: a second one would store the state the first one made,
    // and About would stay disabled after the unlock.
    if (locked)
        m_aboutEnabledBeforeLock = m_aboutBtn->isEnabled();
    m_aboutBtn->setEnabled(!locked && m_aboutEnabledBeforeLock);
    // Only the tabs are disabled as a whole; the ribbon stays usable, so that Abort and Close can
    // be reached during a run.
    m_pageControl->setEnabled(!locked);
}

void TMainForm::setRunning(RunningWork *work)
{
    // A borrowed pointer, null when nothing runs. The work has to clear it when it ends, as
    // LockedTask does in unlock, or Abort and closing would still call it.
    m_runningWork = work;
    m_abortBtn->setEnabled(work != nullptr);
}

PictureLoader *TMainForm::shownPictures() const
{
    // A null loader is how the grids are told to show no pictures.
    return m_picturesCheck->isChecked() ? m_pictureLoader : nullptr;
}

PictureSettings TMainForm::pictureSettings() const
{
    // A snapshot: a holder such as the picture loader keeps the values of the moment it was made.
    return PictureSettings{m_settings.CurDir + pictureFolderName, m_pictureCacheBytes, m_siteProxy,
                           m_requestDelayMs};
}

void TMainForm::showPictures()
{
    PictureLoader *loader = shownPictures();
    for (HarvestPage *page : m_pages)
        page->showPictures(loader);
    // There may be no trend grid until a comparison is shown; the constructor's connection to
    // TrendPane::shown gives a later grid the loader.
    if (ResultGrid *trends = m_historyPage->trends().grid())
        trends->setPictures(loader);
    m_historyPage->alerts().grid().setPictures(loader);
    // Nothing more is fetched for views that show no pictures.
    if (!loader)
        m_pictureLoader->wish({});
}

void TMainForm::stopRunningWork()
{
    // Called by FormClose and again by the destructor, so a window destroyed without being closed
    // ends its work in the same way. Unlike Abort, this waits for the work.
    if (m_runningWork)
        m_runningWork->stopAndWait();
    // A deletion or a watch's change the user asked for is made before the window goes.
    if (m_historyPage)
        m_historyPage->finishChanges();
}

// --- ribbon commands --------------------------------------------------------------------------

void TMainForm::CloseBtnClick()
{
    // Goes through closeEvent, so the question about unsaved rows is asked here too, also when the
    // version notice requested the closing.
    close();
}

void TMainForm::TheHelpBtnClick()
{
    m_opener.ShowWebpage(m_settings.maker.HelpURL);
}

void TMainForm::AboutBtnClick()
{
    m_aboutForm->show();
}

void TMainForm::OrvalenBtnClick()
{
    m_opener.ShowWebpage(m_settings.maker.OrvalenURL);
}

void TMainForm::TopLogoClick()
{
    m_opener.ShowWebpage(m_settings.maker.OrvalenURL);
}

void TMainForm::AbortBtnClick()
{
    // Only asks the work to stop and returns. The window stays locked until the work itself ends
    // and unlocks it.
    if (m_runningWork)
        m_runningWork->requestCancel();
}
