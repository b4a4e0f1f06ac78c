#pragma once

#include "ProblemText.h"
#include "Result.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// What the commands on a history database (history, watch) share: dispatching, and printing.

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

// The value, or none after telling its problem on stderr.
template <typename T> std::optional<T> valueOrTold(Result<T> result)
{
    if (result)
        return std::move(*result);
    printError(problemText(result.error()));
    return std::nullopt;
}

// 0 when done, else 1 after telling the problem on stderr.
inline int exitStatusOf(const Result<> &done)
{
    if (done)
        return 0;
    printError(problemText(done.error()));
    return 1;
}

// Runs the command's member for the action: its exit status.
template <typename Command, typename Action>
int runAction(Command &command, Action action,
              std::initializer_list<std::pair<Action, int (Command::*)()>> members)
{
    for (const auto &[named, member] : members) {
        if (named == action)
            return (command.*member)();
    }
    return 2;
}
