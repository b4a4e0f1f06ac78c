#include "WatchTasks.h"

#include "AlertStore.h"
#include "HistoryTasks.h"
#include "WatchStore.h"

namespace WatchTasks {

namespace {

Result<QList<Watch>> chosen(WatchStore &store, const WatchChoice &choice, const QDateTime &now)
{
    QList<Watch> found;
    if (choice.names.isEmpty()) {
        Result<QList<Watch>> all = store.watches();
        if (!all)
            return all;
        found = std::move(*all);
        if (!choice.ids.isEmpty())
            found.removeIf([&choice](const Watch &watch) { return !choice.ids.contains(watch.id); });
    }
    for (const QString &name : choice.names) {
        const Result<Watch> named = store.watch(name);
        if (!named)
            return failure(named.error());
        found.append(*named);
    }
    if (choice.onlyDue)
        found.removeIf([&now](const Watch &watch) { return !watch.isDueAt(now); });
    return found;
}

// A change of the watch list, in a history that can take one.
template <typename Change> Result<> changed(const HistoryPlace &place, Change change)
{
    return place.withConnection([&change](HistoryConnection &connection) -> Result<> {
        if (const std::optional<Problem> refused = HistoryTasks::refusesChanges(connection))
            return failure(*refused);
        WatchStore store(connection);
        return change(store);
    });
}

} // namespace

Result<QList<Watch>> watches(const HistoryPlace &place)
{
    return place.withConnection(
        [](HistoryConnection &connection) { return WatchStore(connection).watches(); });
}

Result<Watch> watch(const HistoryPlace &place, const QString &name)
{
    return place.withConnection(
        [&name](HistoryConnection &connection) { return WatchStore(connection).watch(name); });
}

Result<> addWatch(const HistoryPlace &place, const Watch &watch)
{
    return changed(place, [&watch](WatchStore &store) { return store.addWatch(watch); });
}

Result<> changeWatch(const HistoryPlace &place, const Watch &watch)
{
    return changed(place, [&watch](WatchStore &store) { return store.changeWatch(watch); });
}

Result<> removeWatches(const HistoryPlace &place, const QList<qint64> &ids)
{
    return changed(place, [&ids](WatchStore &store) -> Result<> {
        for (const qint64 id : ids) {
            if (Result<> removed = store.removeWatch(id); !removed)
                return removed;
        }
        return {};
    });
}

Result<QList<Alert>> alerts(const HistoryPlace &place, const QString &watch)
{
    return place.withConnection(
        [&watch](HistoryConnection &connection) { return AlertStore(connection).alerts(watch); });
}

Result<WatchesOutcome> runWatches(const WatchRunner::Setup &setup, const WatchChoice &choice,
                                  RunContext &whole, HarvestListener &listener)
{
    const Result<QList<Watch>> watches = setup.history.withConnection([&](HistoryConnection &connection) {
        WatchStore store(connection);
        return chosen(store, choice, setup.history.clock());
    });
    // A daily timer may fire before any watch was added: no history has nothing due.
    if (!watches && watches.error().what == Problem::What::NoHistory && choice.onlyDue &&
        choice.names.isEmpty())
        return WatchesOutcome{};
    if (!watches)
        return failure(watches.error());
    return WatchRunner(setup).run(*watches, choice.onlyDue, whole, listener);
}

} // namespace WatchTasks
