#include "ProblemText.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A project file by its name alone; a history is named by the path or address the user gave,
// since "history.sqlite" alone could be any of several.
QString fileName(const Problem &problem)
{
    return QFileInfo(problem.file).fileName();
}

// "pins.pppf, line 3: ", or in a history "/home/ann/history.sqlite, run 7, rank 3: "
QString whereInFile(const Problem &problem)
{
    if (problem.run > 0)
        return problem.file + u", run "_s + QString::number(problem.run) + u", rank "_s +
               QString::number(problem.line) + u": "_s;
    return fileName(problem) + u", line "_s + QString::number(problem.line) + u": "_s;
}

QString notANumber(const Problem &problem)
{
    if (problem.file.isEmpty())
        return u"'%1' is not a valid number for the column \"%2\""_s.arg(problem.text, problem.column);
    return whereInFile(problem) + u"\""_s + problem.text + u"\" in column \""_s + problem.column +
           u"\" is not a number."_s;
}

} // namespace

QString problemText(const Problem &problem)
{
    using What = Problem::What;
    switch (problem.what) {
    case What::ConnectionFailed:
        return u"There was an error connecting to the internet"_s +
               (problem.proxy.isEmpty() ? QString() : u" through the proxy "_s + problem.proxy) +
               u". Please check your connection and try again."_s;
    case What::Aborted:
        return u"The process has been aborted."_s;
    case What::NoResults:
        return u"No results were found"_s;
    case What::EmptyPhrase:
        return u"Enter a keyword search phrase"_s;
    case What::NotANumber:
        return notANumber(problem);
    case What::DamagedRow:
        return whereInFile(problem) + u"the stored "_s + problem.column +
               u" are not the JSON that Vantorel writes."_s;
    case What::TooManyFields:
        return whereInFile(problem) + QString::number(problem.fieldCount) + u" fields, but the table has "_s +
               QString::number(problem.columnCount) + u" columns."_s;
    case What::CannotRead:
    case What::CannotWritePage:
        return problem.file + u": "_s + problem.reason;
    case What::CannotWrite:
        return u"Cannot write %1: %2"_s.arg(QDir::toNativeSeparators(problem.file), problem.reason);
    case What::HistoryFailed:
        return u"Cannot use %1: %2"_s.arg(problem.file, problem.reason);
    case What::NoHistory:
        return u"No history at "_s + problem.file;
    case What::PasswordInHistoryAddress:
        return u"The address of %1 holds a password. Passwords do not go into addresses: put it in "
               "~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD variable."_s.arg(problem.text);
    case What::BadHistoryAddress:
        return u"Cannot use the address of %1: %2."_s.arg(problem.text, problem.reason);
    case What::NewerHistory:
        return u"%1 was written by a newer version of Vantorel; it is opened read-only."_s.arg(problem.file);
    case What::CannotRecord:
        return u"Cannot record this harvest in %1: %2"_s.arg(problem.file, problem.reason);
    case What::NoSuchRun:
        return u"There is no run %1 in %2."_s.arg(problem.text, problem.file);
    case What::NoSuchWatch:
        return u"There is no watch \"%1\" in %2."_s.arg(problem.text, problem.file);
    case What::RunsOfTwoKinds:
        return u"Only runs of one kind compare; these are of %1 and of %2."_s.arg(problem.text,
                                                                                  problem.column);
    case What::NoEarlierRun:
        if (!problem.column.isEmpty())
            return u"Run %1 has no earlier run of its watch \"%2\" that ended done in %3."_s.arg(
                problem.text, problem.column, problem.file);
        return u"Run %1 has no earlier run of its kind, query and Max Results that ended done in %2."_s.arg(
            problem.text, problem.file);
    case What::NoCategoriesToChart:
        return u"Runs of %1 have no categories to chart."_s.arg(problem.text);
    case What::NoSuchItems:
        return u"No run of the kind and query of run %1 in %2 holds %3."_s.arg(QString::number(problem.run),
                                                                               problem.file, problem.text);
    case What::BadAlertRule:
        return u"\"%1\" is no alert rule: %2."_s.arg(problem.text, problem.reason);
    case What::WatchExists:
        return u"%2 has a watch named \"%1\" already."_s.arg(problem.text, problem.file);
    case What::NoPicture:
        return problem.text.isEmpty() ? u"No picture: %1."_s.arg(problem.reason)
                                      : u"No picture from %1: %2."_s.arg(problem.text, problem.reason);
    case What::BadWatchName:
        return u"A watch's name is 1 to %1 characters, none of them a control character such as a tab or a "
               "line break."_s.arg(problem.column);
    case What::Unexpected:
        break;
    }
    return problem.reason.isEmpty() ? u"The work stopped on an unknown error."_s : problem.reason;
}
