/*
 * Translates run states to and from the history's words, builds the record of a run as it starts
 * and reduces a harvest's end to a state. Both translations read one table, so a word written for
 * a state reads back as that state.
 */
#include "RunRecord.h"

#include <QSysInfo>

#include <array>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct StateWord
{
    RunState state;
    QStringView word;
};

// A state with no row here would get an empty word and could not be read back.
constexpr std::array<StateWord, 5> stateWords = {{
    {RunState::Running, u"running"},
    {RunState::Done, u"done"},
    {RunState::Aborted, u"aborted"},
    {RunState::ConnectionFailure, u"connection failure"},
    {RunState::Interrupted, u"interrupted"},
}};

QString currentUserName()
{
    if (const QString user = qEnvironmentVariable("USER"); !user.isEmpty())
        return user;
    // A service or a container may set no USER: the account's own name then.
    passwd entry{};
    passwd *found = nullptr;
    std::array<char, 4096> buffer{};
    // getpwuid_r also returns 0 when the account has no entry; only `found` tells that case apart.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return {};
}

} // namespace

QString runStateWord(RunState state)
{
    for (const StateWord &entry : stateWords) {
        if (entry.state == state)
            return entry.word.toString();
    }
    return {};
}

std::optional<RunState> runStateOfWord(const QString &word)
{
    for (const StateWord &entry : stateWords) {
        if (entry.word == word)
            return entry.state;
    }
    return std::nullopt;
}

RunStart RunStart::of(const HarvestQuery &query, const QString &site, int parallel, const QDateTime &started)
{
    // The values follow the order of RunStart's fields; the {} is `watch`, which WatchRunner sets
    // afterwards.
    return {
        query.kind,        QueryWords::of(query),      query.totItems, site, parallel, started.toUTC(), {},
        currentUserName(), QSysInfo::machineHostName()};
}

RunState runStateOf(RunEnd end)
{
    switch (end) {
    case RunEnd::Completed:
    case RunEnd::NoResults:
    case RunEnd::NotStarted:
        return RunState::Done;
    case RunEnd::ConnectionFailed:
        return RunState::ConnectionFailure;
    // A cancelled or failed harvest leaves the switch and counts as aborted.
    case RunEnd::Cancelled:
    case RunEnd::Failed:
        break;
    }
    return RunState::Aborted;
}
