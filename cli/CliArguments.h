#pragma once

#include "HarvestQuery.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// A command line that cannot be run; the message names the option and what it takes.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

struct HarvestCommandLine
{
    HarvestQuery query;
    QString site;       // base URL without a trailing "/"
    QString outputFile; // with the kind's extension forced
};

struct DemoSiteCommandLine
{
    quint16 port = 0;
    int latencyMs = 0;
};

struct CliArguments
{
    enum class Command
    {
        Help,
        Harvest,
        DemoSite
    };
    Command command = Command::Help;
    HarvestCommandLine harvest;
    DemoSiteCommandLine demoSite;

    // Parses the arguments after the program's name; throws UsageError.
    static CliArguments parse(const QStringList &arguments);
    static QString usage();
};
