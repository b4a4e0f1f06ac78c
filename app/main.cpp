// The program vantorel: the main window on the statistics site and the maker's site
// that the command line or the INI file name, or on the built-in demonstration site.
#include "CommandLineOptions.h"
#include "DemoSite.h"
#include "FetchSettings.h"
#include "MainFrm.h"
#include "MessageBoxInteraction.h"
#include "ProgramFolders.h"
#include "SiteAddresses.h"
#include "WindowLanguage.h"

#include <QApplication>
#include <QSettings>

#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Chromium refuses to start as root with its sandbox on.
void prepareWebEngine()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#ifdef VANTOREL_HAS_WEBENGINE
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
}

} // namespace

int main(int argc, char **argv)
{
    // Past a file-size limit a write then fails with EFBIG, which the save reports and
    // survives, instead of the signal killing the program with its unsaved rows.
    std::signal(SIGXFSZ, SIG_IGN);
    prepareWebEngine();
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(u"Vantorel"_s);
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION));
    // Ties the window to its desktop entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_APP_ID));

    const CommandLineOptions options = CommandLineOptions::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }

    StartupOptions startup;
    const ProgramFolders folders = ProgramFolders::choose();
    startup.CurDir = folders.data;
    startup.ConfigDir = folders.config;
    const QSettings ini(ProgramFolders::softIniFile(folders.config), QSettings::IniFormat);
    // After the options are read: --help and the option errors stay English, as the manual pages.
    const WindowLanguage language(
        WindowLanguage::wishes(options.language, ini, QProcessEnvironment::systemEnvironment()),
        WindowLanguage::installedFolder());
    SiteAddresses addresses = SiteAddresses::choose(options, ini);
    std::unique_ptr<DemoSite> demoSite;
    if (addresses.needsDemoSite()) {
        demoSite = std::make_unique<DemoSite>();
        if (!demoSite->start()) {
            std::fprintf(stderr, "The demonstration site could not be started.\n");
            return 1;
        }
        addresses.useDemoSite(QUrl(demoSite->baseUrl(), QUrl::StrictMode));
    }
    startup.site = addresses.site;
    startup.makerSite = addresses.makerSite;
    const ProxySetting proxy = options.proxy.value_or(FetchSettings::proxy(ini));
    startup.siteProxy = addresses.siteProxy(proxy);
    startup.makerSiteProxy = addresses.makerSiteProxy(proxy);
    startup.checkVersion = !options.noVersionCheck;
    startup.historyDatabase = options.chosenHistoryDatabase(ini, folders.data);
    startup.demoHistory = options.demo && startup.historyDatabase.isEmpty();

    MessageBoxInteraction interaction;
    TMainForm MainForm(startup, interaction);
    MainForm.show();
    return QApplication::exec();
}
