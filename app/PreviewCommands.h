#pragma once

#include "BackgroundWrite.h"

#include <QObject>

class HarvestPage;
class MainStatusBar;
class RunHost;
class UserInteraction;
class WebpageOpener;
struct ProgramSettings;

// The Preview buttons: each writes its page's table as a page into CurDir, on a worker with
// progress and Abort, and opens it in the default browser.
class PreviewCommands : public QObject
{
    Q_OBJECT

public:
    PreviewCommands(const ProgramSettings &settings, UserInteraction &interaction, WebpageOpener &opener,
                    MainStatusBar &statusBar, RunHost &host, QObject *parent = nullptr);

    void preview(HarvestPage &page);

private:
    const ProgramSettings &m_settings;
    UserInteraction &m_interaction;
    WebpageOpener &m_opener;
    BackgroundWrite m_write;
};
