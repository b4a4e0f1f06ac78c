/*
 * Lets one program have a watch report made by another. WatchReportLine turns a request into
 * arguments and back, so both sides share one format, and writeWatchReport starts the helper,
 * waits for it and reads its answer. The exit status tells success, stdout carries the file's
 * name, and stderr carries remarks or the reason of a failure.
 */
#include "WatchReportHandOver.h"

#include "HelperProgram.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

const QString Program = u"vantorel-cli-report"_s;
const QString WatchReportWord = u"--watch-report"_s;
const QString IntoWord = u"--into"_s;
const QString FormWord = u"--form"_s;
const QString DatabaseWord = u"--db"_s;

// A report with pictures to fetch may take a while; a program that hangs must not hold the watch.
constexpr int MostMilliseconds = 5 * 60 * 1000;

QString formWord(ReportForm form)
{
    return form == ReportForm::Pdf ? u"pdf"_s : u"html"_s;
}

std::optional<ReportForm> formOfWord(const QString &word)
{
    // Searches with formWord, so the words are spelt in one place; a new form must join this list
    // to be readable.
    for (const ReportForm form : {ReportForm::Html, ReportForm::Pdf}) {
        if (formWord(form) == word)
            return form;
    }
    return std::nullopt;
}

Problem reportProgramFailed(const QString &why)
{
    return Problem{.what = Problem::What::Unexpected, .reason = why};
}

} // namespace

QStringList WatchReportLine::arguments() const
{
    // Word and value alternate, with the run first, because parse reads them in pairs. An empty
    // database is left out and comes back empty.
    QStringList line = {WatchReportWord, QString::number(run), IntoWord, folder, FormWord, formWord(form)};
    if (!database.isEmpty())
        line << DatabaseWord << database;
    return line;
}

std::optional<WatchReportLine> WatchReportLine::parse(const QStringList &arguments)
{
    // An even count makes every at + 1 below valid, and at(1) too. Run 7 into a folder as HTML
    // gives 6 arguments, or 8 with a database.
    if (arguments.value(0) != WatchReportWord || arguments.size() % 2 != 0)
        return std::nullopt;
    WatchReportLine line;
    bool numeric = false;
    line.run = arguments.at(1).toLongLong(&numeric);
    if (!numeric)
        return std::nullopt;
    for (qsizetype at = 2; at < arguments.size(); at += 2) {
        const QString &word = arguments.at(at);
        const QString &value = arguments.at(at + 1);
        if (word == IntoWord)
            line.folder = value;
        else if (word == DatabaseWord)
            line.database = value;
        else if (word == FormWord && formOfWord(value))
            line.form = *formOfWord(value);
        else
            return std::nullopt;
    }
    if (line.folder.isEmpty())
        return std::nullopt;
    return line;
}

Result<WrittenReport> writeWatchReport(const WatchReportLine &line)
{
    const std::optional<QString> program = helperProgram(Program);
    if (!program)
        return failure(reportProgramFailed(Program + u" is not installed beside vantorel-cli."_s));
    QProcess report;
    report.start(*program, line.arguments());
    if (!report.waitForStarted())
        return failure(reportProgramFailed(Program + u" could not be started: "_s + report.errorString()));
    if (!report.waitForFinished(MostMilliseconds)) {
        report.kill();
        // Waits again so that the killed process has ended before its QProcess is destroyed.
        report.waitForFinished();
        return failure(reportProgramFailed(Program + u" did not finish within 5 minutes."_s));
    }
    // On failure this text becomes the reason; on success it travels along as told, for instance
    // about pictures left out.
    const QString told = QString::fromLocal8Bit(report.readAllStandardError()).trimmed();
    if (report.exitStatus() != QProcess::NormalExit || report.exitCode() != 0)
        return failure(reportProgramFailed(told.isEmpty() ? Program + u" ended without a report."_s : told));
    // Its line on stdout, in UTF-8 as printOut writes it.
    return WrittenReport{QString::fromUtf8(report.readAllStandardOutput()).trimmed(), told};
}
