#pragma once

#include <QString>

// What went wrong, in the core's terms: what failed, the file, line and column where there
// is one, and the system's reason. The core returns it; the window and the command line
// word it (ProblemText).
struct Problem
{
    enum class What
    {
        // A page could not be read at all; through `proxy` when one was in the way.
        ConnectionFailed,
        // A page's reading was stopped by the run's cancel request.
        Aborted,
        // The search ran out of results.
        NoResults,
        // A search without a phrase.
        EmptyPhrase,
        // `text` is no number, as `column` needs; in `file` at `line` when read from one, or at rank
        // `line` of the history `file`'s `run`.
        NotANumber,
        // The stored `column` ("texts" or "counts") of rank `line` of the history `file`'s `run` is
        // not the JSON the history writes.
        DamagedRow,
        // `file`'s `line` has `fieldCount` fields for a table of `columnCount` columns.
        TooManyFields,
        // `file` could not be read, for `reason`.
        CannotRead,
        // `file` could not be written, for `reason`.
        CannotWrite,
        // A preview page, `file`, could not be written, for `reason`.
        CannotWritePage,
        // The history in `file` could not be used, for `reason`.
        HistoryFailed,
        // There is no history file `file`, and the command makes none.
        NoHistory,
        // The history's server address `text` holds a password, which belongs elsewhere.
        PasswordInHistoryAddress,
        // The history's server address `text` cannot be used, for `reason`.
        BadHistoryAddress,
        // The history in `file` was written by a newer version of the program.
        NewerHistory,
        // A harvest could not be recorded in the history in `file`, for `reason`.
        CannotRecord,
        // `text` names no run of the history in `file`.
        NoSuchRun,
        // `text` names no watch of the history in `file`.
        NoSuchWatch,
        // The history in `file` has a watch named `text` already.
        WatchExists,
        // A watch's name is 1 to `column` characters without a control character, which the one
        // given is not.
        BadWatchName,
        // Two runs compared are of two kinds, `text` and `column`.
        RunsOfTwoKinds,
        // The run `text` of the history in `file` has no previous run to compare with
        // (RunReader::previousRun); `column` names the watch that ran it, empty for a harvest by hand.
        NoEarlierRun,
        // Runs of the table `text` have no categories to chart.
        NoCategoriesToChart,
        // The picture at the address `text` cannot be had, for `reason`.
        NoPicture,
        // No run of the kind and query of the history `file`'s `run` holds the items `text` (their
        // identities, separated by ", ").
        NoSuchItems,
        // `text` is no alert rule, for `reason`.
        BadAlertRule,
        // Something the program did not foresee; `reason` says what, when known.
        Unexpected
    };

    What what = What::Unexpected;
    QString file{};
    qint64 line = 0;  // 1-based; 0 when none
    qint64 run = 0;   // a history's run, by id; 0 when none
    QString column{}; // the column's caption
    QString text{};
    QString reason{};
    int fieldCount = 0;
    int columnCount = 0;
    QString proxy{}; // scheme://host:port, without a user or password

    static Problem of(What what) { return Problem{.what = what}; }
    static Problem connectionFailed(const QString &proxy);
    static Problem notANumber(const QString &column, const QString &text);
    static Problem cannotRead(const QString &file, const QString &reason);
    static Problem cannotWrite(const QString &file, const QString &reason);

    bool operator==(const Problem &) const = default;
};
