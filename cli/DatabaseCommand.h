#pragma once

#include "HistoryStore.h"
#include "ProblemText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// What the commands on a history database (history, watch) share: opening it, and printing.

// A message on stderr, in the locale's encoding.
void printError(const QString &message);
// Output on stdout, in UTF-8.
void printOut(const QString &text);
// "2026-12-13T18:00:00Z"; empty for an invalid time.
QString utcText(const QDateTime &time);

// Prints items as a list command does: an indented JSON array, or one tab-separated line each.
template <typename Item, typename ToJson, typename ToFields>
void printList(const QList<Item> &items, bool json, ToJson jsonOf, ToFields fieldsOf)
{
    if (json) {
        QJsonArray array;
        for (const Item &item : items)
            array.append(jsonOf(item));
        printOut(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        return;
    }
    for (const Item &item : items)
        printOut(fieldsOf(item).join(u'\t') + u'\n');
}

// Opens the database, telling its problem on stderr, and runs the command's member for the action:
// its exit status; 1 when the database cannot be opened.
template <typename Command, typename Action>
int runOnDatabase(const QString &database, Command &command, Action action,
                  std::initializer_list<std::pair<Action, int (Command::*)(HistoryStore &)>> members)
{
    std::optional<Problem> problem;
    const std::unique_ptr<HistoryStore> store =
        HistoryStore::open(database, HistoryStore::systemClock, problem);
    if (problem)
        printError(problemText(*problem));
    if (!store)
        return 1;
    for (const auto &[named, member] : members) {
        if (named == action)
            return (command.*member)(*store);
    }
    return 2;
}
