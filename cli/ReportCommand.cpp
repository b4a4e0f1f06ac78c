/*
 * Makes reports of two runs or of one watch run, either as the history command's report action or
 * as the helper step of a watch run. Both paths read the history, fetch pictures through
 * picturesTold and save HTML or PDF. Failures end as exit status 1.
 */
#include "ReportCommand.h"

#include "DatabaseCommand.h"
#include "InstalledPictures.h"
#include "ReportForm.h"
#include "ReportHtml.h"
#include "ReportPdf.h"
#include "ReportPictureFetch.h"
#include "ReportTasks.h"
#include "WatchReports.h"

using namespace Qt::StringLiterals;

namespace {

const ReportProgram program{u"Vantorel"_s, QStringLiteral(VANTOREL_VERSION)};

// The pictures of the installed picture cache; those that cannot be had are told, and left out.
ReportPictures picturesTold(const QStringList &addresses)
{
    const ReportPictures pictures = ReportPictureFetch::fetch(addresses, installedPictureSettings());
    // A short result is a warning, not a failure: with 12 addresses and 10 pictures it tells that
    // 2 of 12 are left out, and the report is still made.
    if (pictures.size() < addresses.size())
        printError(u"%1 of the report's %2 pictures could not be had and are left out."_s
                       .arg(addresses.size() - pictures.size())
                       .arg(addresses.size()));
    return pictures;
}

} // namespace

int ReportCommand::run()
{
    // With previous set, only the first run is read from the line; otherwise runs must hold two
    // entries, as at(1) is read unchecked.
    const std::optional<Report> report =
        valueOrTold(m_line.previous ? ReportTasks::ofRunAndPrevious(place(), m_line.runs.constFirst(),
                                                                    m_line.earlierRuns, program)
                                    : ReportTasks::ofRuns(place(), m_line.runs.at(0), m_line.runs.at(1),
                                                          m_line.earlierRuns, program));
    if (!report)
        return 1;
    const ReportPictures pictures = picturesTold(report->pictureAddresses());
    const bool pdf = reportFormOf(m_line.output) == ReportForm::Pdf;
    return exitStatusOf(pdf ? ReportPdf::save(*report, pictures, m_line.output)
                            : ReportHtml::save(*report, pictures, m_line.output));
}

int runWatchReport(const WatchReportLine &line)
{
    const HistoryPlace place{line.database, HistoryConnection::systemClock, HistoryConnection::Access::Read};
    const WatchReports::Saver saver =
        line.form == ReportForm::Pdf ? ReportPdf::saver() : WatchReports::htmlSaver();
    const std::optional<QString> written =
        valueOrTold(WatchReports::write(place, line.run, line.folder, picturesTold, program, saver));
    if (!written)
        return 1;
    // writeWatchReport takes the whole of stdout as the file's name, so nothing else may be
    // printed there.
    printOut(*written + u'\n');
    return 0;
}
