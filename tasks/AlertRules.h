#pragma once

#include "CellNumber.h"
#include "Result.h"
#include "TableKind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rules a watch's runs are checked against, one row each in AlertRuleType::all():
//
//   COUNT+N%   the count rose by at least N percent since the watch's previous run (it was above 0)
//   COUNT+N    the count rose by at least N since the watch's previous run
//   top:N      the item ranks N or better, and the previous run did not list it or ranked it below N
//   spike:K    the latest step's change per day of the sorted count is at least K times the mean of
//              the item's previous (up to 4) steps, which is above 0
//
// COUNT is a count column of the watch's kind by its caption in lower case (letter case ignored);
// Top Pinners' Boards, a text column, counts where it holds a number. N is a whole number from 1 up,
// K a number above 0 that may have decimals.
enum class AlertRuleKind
{
    PercentRise,
    Rise,
    TopEntry,
    Spike
};

// A rule as a watch keeps it, read.
struct AlertRule
{
    QString text; // as written
    AlertRuleKind kind = AlertRuleKind::Rise;
    // The count column it compares (its index among the kind's counts); top:N and spike:K take the
    // one the watch's query sorts by.
    int count = 0;
    qint64 threshold = 0; // N
    double factor = 0;    // K

    bool operator==(const AlertRule &) const = default;
};

// One listing of an item in a run, as the rules read it.
struct RuleListing
{
    qint64 rank = 0;
    // The kind's counts in designed order; none where a cell holds no number.
    std::vector<std::optional<CellNumber>> counts;
};

// An item of a watch's run as the rules see it: its listing in this run and in the watch's earlier
// runs, each the previous run of the next, newest first; null where a run does not list it.
struct ItemRuns
{
    std::vector<const RuleListing *> listings;      // [0] this run's, never null
    const std::vector<QDateTime> *starts = nullptr; // each run's start, in the same order
};

// What a rule fired on: the count, its value in the previous run (none where it did not list the
// item) and now.
struct RuleFiring
{
    int count = 0;
    std::optional<CellNumber> before;
    CellNumber now = CellNumber::fromWhole(0);
};

// A type of rule: how it is written, what it says, and how it reads and checks.
struct AlertRuleType
{
    AlertRuleKind kind;
    QString grammar;   // "COUNT+N%"
    QString example;   // "repins+20%"
    QString firesWhen; // for the help and the watch dialog (translated there: "AlertRules")
    // How many of the watch's earlier runs it looks at.
    int earlierRuns;
    // Whether a rule's text is written in this type's form; the first type whose form it has reads it.
    bool (*hasForm)(QStringView text);
    // The rule of this form for a watch of the kind; BadAlertRule when it does not hold.
    Result<AlertRule> (*read)(const QString &text, TableKind kind);
    // Whether the item fires the rule; sortedCount: the count the watch's query sorts by.
    std::optional<RuleFiring> (*check)(const AlertRule &rule, const ItemRuns &item, int sortedCount);

    static const QList<AlertRuleType> &all();
    static const AlertRuleType &of(AlertRuleKind kind);
};

namespace AlertRules {

// The rule the text writes for a watch of the kind (surrounding blanks left out); BadAlertRule,
// naming the rule and why, for a malformed rule or a count the kind does not have.
Result<AlertRule> read(const QString &text, TableKind kind);
// Each text read in turn, a rule written twice kept once; the first problem when one does not read.
Result<QList<AlertRule>> readAll(const QStringList &texts, TableKind kind);
// The counts a rule of the kind may name, in lower case: "comments, likes, repins".
QStringList countWords(TableKind kind);
// The grammar, a line per type: "repins+20%  COUNT+N%: the count rose ...", then the kind's counts.
QStringList grammarLines(TableKind kind);

} // namespace AlertRules
