/*
 * Translates between the INI file's fetch settings and RunOptions or ProxySetting. Reading brings
 * numbers into their allowed range; writing stores the options as they are given.
 */
#include "FetchSettings.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString parallelKey = u"SETTINGS/ParallelRequests"_s;
const QString delayKey = u"SETTINGS/RequestDelayMs"_s;
const QString proxyKey = u"SETTINGS/Proxy"_s;
constexpr int longestDelayMs = 60000;

int number(const QSettings &ini, const QString &key, int fallback, int lowest, int highest)
{
    // A missing or non-numeric value leaves ok false and gives the fallback, while a number out of
    // range moves to the nearest limit: a delay of 90000 becomes 60000, and -5 becomes 0.
    bool ok = false;
    const int value = ini.value(key).toInt(&ok);
    return ok ? std::clamp(value, lowest, highest) : fallback;
}

} // namespace

RunOptions FetchSettings::read(const QSettings &ini)
{
    RunOptions options;
    options.parallelRequests = number(ini, parallelKey, RunOptions::DefaultParallelRequests,
                                      RunOptions::MinParallelRequests, RunOptions::MaxParallelRequests);
    options.requestDelayMs = number(ini, delayKey, 0, 0, longestDelayMs);
    return options;
}

ProxySetting FetchSettings::proxy(const QSettings &ini)
{
    // The argument of value_or is evaluated first, so the environment is consulted even when the
    // INI file holds a usable proxy.
    return ProxySetting::parse(ini.value(proxyKey).toString()).value_or(ProxySetting::fromEnvironment());
}

void FetchSettings::write(QSettings &ini, const RunOptions &options)
{
    ini.setValue(parallelKey, options.parallelRequests);
    ini.setValue(delayKey, options.requestDelayMs);
}
