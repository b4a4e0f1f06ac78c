#include "ReportCommand.h"

#include "DatabaseCommand.h"
#include "InstalledPictures.h"
#include "ReportForm.h"
#include "ReportHtml.h"
#include "ReportPdf.h"
#include "ReportPictureFetch.h"
#include "ReportTasks.h"

using namespace Qt::StringLiterals;

int ReportCommand::run()
{
    const ReportProgram program{u"Vantorel"_s, QStringLiteral(VANTOREL_VERSION)};
    const std::optional<Report> report =
        valueOrTold(m_line.previous ? ReportTasks::ofRunAndPrevious(place(), m_line.runs.constFirst(),
                                                                    m_line.earlierRuns, program)
                                    : ReportTasks::ofRuns(place(), m_line.runs.at(0), m_line.runs.at(1),
                                                          m_line.earlierRuns, program));
    if (!report)
        return 1;
    const QStringList addresses = report->pictureAddresses();
    const ReportPictures pictures = ReportPictureFetch::fetch(addresses, installedPictureSettings());
    if (pictures.size() < addresses.size())
        printError(u"%1 of the report's %2 pictures could not be had and are left out."_s
                       .arg(addresses.size() - pictures.size())
                       .arg(addresses.size()));
    const bool pdf = reportFormOf(m_line.output) == ReportForm::Pdf;
    return exitStatusOf(pdf ? ReportPdf::save(*report, pictures, m_line.output)
                            : ReportHtml::save(*report, pictures, m_line.output));
}
