#pragma once

#include "ProxySetting.h"

#include <QSettings>
#include <QStringList>
#include <QUrl>

// What the command line asks for. Addresses left out are empty.
struct CommandLineOptions
{
    bool demo = false;
    QUrl site;
    QUrl makerSite;
    bool noVersionCheck = false;
    // Overrides the INI file's Proxy and the proxy variables.
    std::optional<ProxySetting> proxy;
    // Overrides the INI file's [HISTORY] Database: a file or a postgresql:// address.
    QString historyDatabase;
    // Overrides the INI file's [SETTINGS] Language and the system's language; empty: not given.
    QString language;
    // Set when the command line cannot be used; the program reports it and stops.
    QString error;

    static CommandLineOptions parse(const QStringList &arguments);
    // --history-db, else the INI file's [HISTORY] Database, a file there taken from the data folder;
    // empty: the window's own. The demonstration keeps to its own unless told.
    QString chosenHistoryDatabase(const QSettings &ini, const QString &dataFolder) const;
};
