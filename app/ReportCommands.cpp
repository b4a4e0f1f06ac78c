/*
 * Writes a report on an older and a newer recorded run to an HTML or PDF file. write asks for the
 * file name and copies what the job needs; the worker then builds the report, fetches its pictures
 * and saves it; written ends the progress and either reports the problem or remembers the folder.
 * A cancel request seen after the fetch becomes the Aborted problem, for which written shows no
 * error.
 */
#include "ReportCommands.h"

#include "FileChoice.h"
#include "KindDescription.h"
#include "LockedTask.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ReportForm.h"
#include "ReportHtml.h"
#include "ReportPdf.h"
#include "ReportPictureFetch.h"
#include "ReportTasks.h"
#include "UserInteraction.h"
#include "Wording.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString ReportFilter =
    english(QT_TRANSLATE_NOOP("FileFilters", "HTML or PDF report (*.html *.pdf)|*.html;*.pdf"));
constexpr int ProgressSteps = 1000;

} // namespace

// The parameter has been moved from by then, so m_task takes the host and status bar from
// m_services, which must be initialised first.
ReportCommands::ReportCommands(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_task(new LockedTask(m_services.host, m_services.statusBar, this))
{
}

void ReportCommands::write(const ReportRuns &runs)
{
    const RunSummary &newer = runs.newer;
    // The suggested name carries the newer run's local start date, which can differ from its UTC
    // date for a run started near midnight.
    const QString stem = u"report-"_s + KindDescription::of(newer.start.kind).cliWord + u'-' +
                         newer.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s);
    const QString fileName = FileChoice::fileToWrite(
        m_services.interaction, ReportFilter, m_services.settings.WorkingDir, {u"html"_s, u"pdf"_s}, stem);
    if (fileName.isEmpty())
        return;
    MainStatusBar *statusBar = &m_services.statusBar;
    // The history place, run ids and pictures() are read here, before the job runs, so the worker
    // does not reach into m_services.
    const bool started = m_task->run(
        tr("Writing %1 ...").arg(QFileInfo(fileName).fileName()),
        [place = HistoryPlace{m_services.settings.historyDatabase}, older = runs.older.id, newer = newer.id,
         earlierRuns = runs.earlierRuns, pictures = m_services.pictures(), program = m_services.program,
         fileName, statusBar](WorkerThread &thread) -> Result<> {
            Result<Report> report = ReportTasks::ofRuns(place, older, newer, earlierRuns, program);
            if (!report)
                return failure(report.error());
            const auto dropped = [&thread] { return thread.context().cancelRequested(); };
            const ReportPictures shown = ReportPictureFetch::fetch(
                report->pictureAddresses(), pictures, dropped,
                [&thread, statusBar](qsizetype done, qsizetype total) {
                    // Widgets belong to the GUI thread, so the worker posts the step instead of
                    // setting it. With 3 of 12 pictures done the step is 3 * 1000 / 12 = 250.
                    thread.post([statusBar, step = int(done * ProgressSteps / total)] {
                        statusBar->setProgress(step);
                    });
                });
            // A cancelled fetch still returns a value; without this test the report would be saved
            // after an Abort.
            if (dropped())
                return failure(Problem::of(Problem::What::Aborted));
            return reportFormOf(fileName) == ReportForm::Pdf ? ReportPdf::save(*report, shown, fileName)
                                                             : ReportHtml::save(*report, shown, fileName);
        },
        [this, fileName](const Result<> &outcome) { written(outcome, fileName); });
    if (started)
        statusBar->startProgress(ProgressSteps);
}

void ReportCommands::written(const Result<> &outcome, const QString &fileName)
{
    m_services.statusBar.stopProgress();
    if (!outcome) {
        if (outcome.error().what != Problem::What::Aborted)
            m_services.interaction.showError(translatedProblemText(outcome.error()));
        return;
    }
    m_services.settings.WorkingDir = FileChoice::folderOf(fileName);
    m_services.statusBar.setItemText(tr("Report written to %1").arg(QDir::toNativeSeparators(fileName)));
}
