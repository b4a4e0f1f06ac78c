/*
 * Saves a grid's rows to a file the user picks. The two public methods differ only in the columns
 * and the tab they pass on; both lead to exportColumns(), which asks for the name, builds an
 * ExportView and hands it to m_write. Its end comes back through exportFinished(), which reports a
 * problem or remembers the folder and tells of shortened cells.
 */
#include "ExportCommands.h"

#include "ExportView.h"
#include "FileChoice.h"
#include "HarvestPage.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ResultGrid.h"
#include "RowProjection.h"
#include "SheetLayout.h"
#include "UserInteraction.h"

#include <QFileInfo>
#include <QLocale>

#include <memory>

using namespace Qt::StringLiterals;

ExportCommands::ExportCommands(ProgramSettings &settings, UserInteraction &interaction,
                               MainStatusBar &statusBar, RunHost &host, QObject *parent)
    : QObject(parent), m_settings(settings), m_interaction(interaction), m_write(statusBar, host)
{
}

void ExportCommands::ExportData(HarvestPage &page, ExportFormat format)
{
    exportColumns(page.grid(), page.grid().visibleColumns(), &page.tab(), format);
}

void ExportCommands::exportEveryColumn(ResultGrid &grid, ExportFormat format)
{
    exportColumns(grid, grid.columnsInViewOrder(), nullptr, format);
}

void ExportCommands::exportColumns(ResultGrid &grid, const QList<int> &columns, HarvestTab *tab,
                                   ExportFormat format)
{
    // The projection's rows count, not the table's, and the test comes before the dialog, so
    // nobody picks a name for an empty file.
    if (grid.projection()->rowCount() == 0) {
        m_interaction.showWarning(tr("There is no data to save"));
        return;
    }
    const ExportFormatDescription &described = ExportFormatDescription::of(format);
    const QString fileName = FileChoice::fileToWrite(m_interaction, described.dialogFilter,
                                                     m_settings.WorkingDir, described.extension);
    // Cancelled, or an existing file was kept: nothing was started, so there is nothing to undo or
    // report.
    if (fileName.isEmpty())
        return;
    // The layout stays as the user set it: the export reads the view, it never resets it.
    auto view = std::make_shared<ExportView>(*grid.projection(), columns);
    // Set before the write starts, so that the save function finds the choice already in the view.
    view->setGuardsCsvFormulas(m_settings.csvFormulaGuard);
    // This method returns while the write may still be going on, so the work holds its own share
    // of the view and copies of the save function and the file name.
    m_write.start(
        tab, tr("Saving %1 ...").arg(QFileInfo(fileName).fileName()),
        [view, save = described.save, fileName](const WriteWatch &watch) {
            // The watch exists only once the write runs, and has to be in the view before save()
            // begins reading it.
            view->setWatch(watch);
            return save(*view, fileName);
        },
        [this, fileName](const ExportResult &result) { exportFinished(result, fileName); });
}

void ExportCommands::exportFinished(const ExportResult &result, const QString &fileName)
{
    if (result.problem) {
        // An abort is the user's own wish and gets no message, but like any other problem it
        // leaves WorkingDir unchanged.
        if (result.problem->what != Problem::What::Aborted)
            m_interaction.showError(translatedProblemText(*result.problem));
        return;
    }
    // Only a finished export moves the folder in which the next save dialog starts.
    m_settings.WorkingDir = FileChoice::folderOf(fileName);
    reportCutCells(result.cutCells);
}

void ExportCommands::reportCutCells(int cutCells)
{
    if (cutCells == 0)
        return;
    // English separators whatever the window's language: 1234 cells read as 1,234.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    //: %1 is how many cells (with English thousands separators), %2 the most characters a cell holds.
    const char *const cut = cutCells == 1 ? QT_TR_NOOP("%1 cell was longer than %2 characters, the most a "
                                                       "spreadsheet cell holds, and cut there.")
                                          : QT_TR_NOOP("%1 cells were longer than %2 characters, the most a "
                                                       "spreadsheet cell holds, and cut there.");
    // QT_TR_NOOP only marked the two texts for translation; the chosen one is looked up here.
    m_interaction.showWarning(
        tr(cut).arg(english.toString(cutCells), english.toString(SheetLayout::maxCellText)));
}
