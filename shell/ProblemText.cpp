#include "ProblemText.h"

#include "Wording.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// One problem's words: the texts marked in context "ProblemText", the kinds' table names in
// "Kinds"; the files, addresses, names and the system's reasons are given as they are.
class ProblemWords
{
public:
    ProblemWords(const Problem &problem, Wording wording) : m_problem(problem), m_wording(wording) {}

    QString text() const;

private:
    QString worded(const char *text) const { return ::worded(m_wording, "ProblemText", text); }
    QString kindText(const QString &english) const
    {
        return ::worded(m_wording, "Kinds", english.toUtf8().constData());
    }
    QString whereInFile() const;
    QString notANumber() const;
    QString noEarlierRun() const;

    const Problem &m_problem;
    Wording m_wording;
};

// "pins.pppf, line 3: ", or in a history "/home/ann/history.sqlite, run 7, rank 3: ". A project
// file by its name alone; a history by the path or address the user gave, since "history.sqlite"
// alone could be any of several.
QString ProblemWords::whereInFile() const
{
    if (m_problem.run > 0)
        //: The start of a message about a history's row: %1 is the history, %2 the run, %3 the rank.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "%1, run %2, rank %3: "))
            .arg(m_problem.file, QString::number(m_problem.run), QString::number(m_problem.line));
    //: The start of a message about a file's line: %1 is the file's name, %2 the line.
    return worded(QT_TRANSLATE_NOOP("ProblemText", "%1, line %2: "))
        .arg(QFileInfo(m_problem.file).fileName(), QString::number(m_problem.line));
}

QString ProblemWords::notANumber() const
{
    if (m_problem.file.isEmpty())
        //: %1 is the text given, %2 the column's caption.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "'%1' is not a valid number for the column \"%2\""))
            .arg(m_problem.text, kindText(m_problem.column));
    //: Follows where in the file: %1 is the text read, %2 the column's caption.
    return whereInFile() +
           worded(QT_TRANSLATE_NOOP("ProblemText", "\"%1\" in column \"%2\" is not a number."))
               .arg(m_problem.text, kindText(m_problem.column));
}

QString ProblemWords::noEarlierRun() const
{
    if (!m_problem.column.isEmpty())
        //: %1 is the run's id, %2 the watch's name, %3 the history.
        return worded(
                   QT_TRANSLATE_NOOP("ProblemText",
                                     "Run %1 has no earlier run of its watch \"%2\" that ended done in %3."))
            .arg(m_problem.text, m_problem.column, m_problem.file);
    //: %1 is the run's id, %2 the history.
    return worded(QT_TRANSLATE_NOOP("ProblemText", "Run %1 has no earlier run of its kind, query and Max "
                                                   "Results that ended done in %2."))
        .arg(m_problem.text, m_problem.file);
}

QString ProblemWords::text() const
{
    const Problem &p = m_problem;
    using What = Problem::What;
    switch (p.what) {
    case What::ConnectionFailed:
        if (p.proxy.isEmpty())
            return worded(QT_TRANSLATE_NOOP(
                "ProblemText", "There was an error connecting to the internet. Please check your connection "
                               "and try again."));
        //: %1 is the proxy's address.
        return worded(QT_TRANSLATE_NOOP("ProblemText",
                                        "There was an error connecting to the internet through "
                                        "the proxy %1. Please check your connection and try again."))
            .arg(p.proxy);
    case What::Aborted:
        return worded(QT_TRANSLATE_NOOP("ProblemText", "The process has been aborted."));
    case What::NoResults:
        return worded(QT_TRANSLATE_NOOP("ProblemText", "No results were found"));
    case What::EmptyPhrase:
        return worded(QT_TRANSLATE_NOOP("ProblemText", "Enter a keyword search phrase"));
    case What::NotANumber:
        return notANumber();
    case What::DamagedRow:
        //: Follows where in the history: %1 is "texts" or "counts", which stay as they are.
        return whereInFile() +
               worded(
                   QT_TRANSLATE_NOOP("ProblemText", "the stored %1 are not the JSON that Vantorel writes."))
                   .arg(p.column);
    case What::TooManyFields:
        //: Follows where in the file: %1 and %2 are numbers, the second one above 1.
        return whereInFile() +
               worded(QT_TRANSLATE_NOOP("ProblemText", "%1 fields, but the table has %2 columns."))
                   .arg(p.fieldCount)
                   .arg(p.columnCount);
    case What::CannotRead:
    case What::CannotWritePage:
        return p.file + u": "_s + p.reason;
    case What::CannotWrite:
        //: %1 is the file, %2 the system's reason.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "Cannot write %1: %2"))
            .arg(QDir::toNativeSeparators(p.file), p.reason);
    case What::HistoryFailed:
        //: %1 is the history, %2 the reason.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "Cannot use %1: %2")).arg(p.file, p.reason);
    case What::NoHistory:
        return worded(QT_TRANSLATE_NOOP("ProblemText", "No history at %1")).arg(p.file);
    case What::PasswordInHistoryAddress:
        //: %1 is the server; ~/.pgpass, PGPASSFILE and PGPASSWORD stay as they are.
        return worded(QT_TRANSLATE_NOOP(
                          "ProblemText",
                          "The address of %1 holds a password. Passwords do not go into addresses: "
                          "put it in ~/.pgpass (or the file PGPASSFILE names) or in the "
                          "PGPASSWORD variable."))
            .arg(p.text);
    case What::BadHistoryAddress:
        //: %1 is the server, %2 the reason.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "Cannot use the address of %1: %2."))
            .arg(p.text, p.reason);
    case What::NewerHistory:
        return worded(QT_TRANSLATE_NOOP(
                          "ProblemText",
                          "%1 was written by a newer version of Vantorel; it is opened read-only."))
            .arg(p.file);
    case What::CannotRecord:
        //: %1 is the history, %2 the reason.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "Cannot record this harvest in %1: %2"))
            .arg(p.file, p.reason);
    case What::NoSuchRun:
        //: %1 is the run's id, %2 the history.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "There is no run %1 in %2.")).arg(p.text, p.file);
    case What::NoSuchWatch:
        //: %1 is the watch's name, %2 the history.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "There is no watch \"%1\" in %2."))
            .arg(p.text, p.file);
    case What::RunsOfTwoKinds:
        //: %1 and %2 are two kinds' table names, e.g. "Popular Pins".
        return worded(QT_TRANSLATE_NOOP("ProblemText",
                                        "Only runs of one kind compare; these are of %1 and of %2."))
            .arg(kindText(p.text), kindText(p.column));
    case What::NoEarlierRun:
        return noEarlierRun();
    case What::NoCategoriesToChart:
        //: %1 is a kind's table name, e.g. "Top Pinners".
        return worded(QT_TRANSLATE_NOOP("ProblemText", "Runs of %1 have no categories to chart."))
            .arg(kindText(p.text));
    case What::NoSuchItems:
        //: %1 is the run's id, %2 the history, %3 the items' Pinterest addresses.
        return worded(
                   QT_TRANSLATE_NOOP("ProblemText", "No run of the kind and query of run %1 in %2 holds %3."))
            .arg(QString::number(p.run), p.file, p.text);
    case What::BadAlertRule:
        //: %1 is the rule as given, %2 the reason.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "\"%1\" is no alert rule: %2.")).arg(p.text, p.reason);
    case What::WatchExists:
        //: %1 is the watch's name, %2 the history.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "%2 has a watch named \"%1\" already."))
            .arg(p.text, p.file);
    case What::NoPicture:
        if (p.text.isEmpty())
            //: %1 is the reason.
            return worded(QT_TRANSLATE_NOOP("ProblemText", "No picture: %1.")).arg(p.reason);
        //: %1 is the picture's address, %2 the reason.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "No picture from %1: %2.")).arg(p.text, p.reason);
    case What::BadWatchName:
        //: %1 is the most characters a name may have.
        return worded(QT_TRANSLATE_NOOP("ProblemText", "A watch's name is 1 to %1 characters, none of them a "
                                                       "control character such as a tab or a line break."))
            .arg(p.column);
    case What::Unexpected:
        break;
    }
    return p.reason.isEmpty()
               ? worded(QT_TRANSLATE_NOOP("ProblemText", "The work stopped on an unknown error."))
               : p.reason;
}

} // namespace

QString problemText(const Problem &problem)
{
    return ProblemWords(problem, Wording::English).text();
}

QString translatedProblemText(const Problem &problem)
{
    return ProblemWords(problem, Wording::Translated).text();
}
