#pragma once

#include "HarvestQuery.h"
#include "RunOptions.h"

#include <QString>

#include <optional>

class CommandParser;

// The query options that a harvest and a watch both take: the site, the list's query and how to
// fetch it. Each throws UsageError.

// Who takes the query options: a harvest, or a watch, which keeps no proxy (an address may
// hold a password) and may take a list of phrases instead of one.
enum class QueryUse
{
    Harvest,
    Watch
};

// The query options of one kind, or of all kinds for "harvest --help"; their order is the order
// of the usage line and of the list a usage error gives.
void addQueryOptions(CommandParser &parser, std::optional<TableKind> kind, QueryUse use);
// The query options given, on top of the defaults: the site, the query and how to fetch.
void readQueryOptions(const CommandParser &options, QString &site, HarvestQuery &query, RunOptions &fetching);
// The help's list of the categories --category takes.
QString categoriesEpilogue();
