#include "ExportCommands.h"

#include "ExportFormat.h"
#include "ExportView.h"
#include "FileChoice.h"
#include "GridNames.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "SheetLayout.h"
#include "UserInteraction.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Designed positions of the columns shown, left to right as on screen.
QList<int> shownColumns(const QTableView &view)
{
    const QHeaderView *header = view.horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            columns.append(column);
    }
    return columns;
}

} // namespace

ExportCommands::ExportCommands(TMainForm &window, QMenu *savePopup) : QObject(&window), m_window(window)
{
    using Handler = void (ExportCommands::*)();
    const std::pair<ExportFormat::Kind, Handler> entries[] = {
        {ExportFormat::Html, &ExportCommands::ExporttoHTML1Click},
        {ExportFormat::Xls, &ExportCommands::ExporttoEXCEL1Click},
        {ExportFormat::Text, &ExportCommands::ExporttoTEXT1Click},
        {ExportFormat::Xlsx, &ExportCommands::ExporttoXLSX1Click},
        {ExportFormat::Csv, &ExportCommands::ExporttoCSV1Click},
        {ExportFormat::Json, &ExportCommands::ExporttoJSON1Click},
    };
    for (const auto &[kind, handler] : entries)
        savePopup->addAction(ExportFormat::menuText(kind), this, handler);
}

void ExportCommands::ExporttoHTML1Click()
{
    exportChosenTable(u"html"_s);
}

void ExportCommands::ExporttoEXCEL1Click()
{
    exportChosenTable(u"xls"_s);
}

void ExportCommands::ExporttoTEXT1Click()
{
    exportChosenTable(u"txt"_s);
}

void ExportCommands::ExporttoXLSX1Click()
{
    exportChosenTable(u"xlsx"_s);
}

void ExportCommands::ExporttoCSV1Click()
{
    exportChosenTable(u"csv"_s);
}

void ExportCommands::ExporttoJSON1Click()
{
    exportChosenTable(u"json"_s);
}

void ExportCommands::exportChosenTable(const QString &ftype)
{
    if (const auto kind = GridNames::kindOfGridName(m_window.whichGrid())) {
        ResultGrid &grid = m_window.grid(*kind);
        ExportData(*grid.tableView(), grid, ftype);
    }
}

void ExportCommands::ExportData(const QTableView &TheTableView, ResultGrid &TheGrid, const QString &ftype)
{
    const auto format = ExportFormat::fromExtension(ftype);
    if (!format)
        return;
    if (TheGrid.projection()->rowCount() == 0) {
        ShowWarningMessage(u"There is no data to save"_s);
        return;
    }
    const QString fileName =
        FileChoice::fileToWrite(ExportFormat::dialogFilter(*format), m_window.WorkingDir(), ftype);
    if (fileName.isEmpty())
        return;
    // The layout stays as the user set it: the export reads the view, it never resets it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExportResult result =
        ExportFormat::save(*format, ExportView(*TheGrid.projection(), shownColumns(TheTableView)), fileName);
    QApplication::restoreOverrideCursor();
    if (!result.ok()) {
        UserInteraction::instance().showError(result.error);
        return;
    }
    m_window.setWorkingDir(FileChoice::folderOf(fileName));
    if (result.cutCells > 0) {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        ShowWarningMessage(english.toString(result.cutCells) +
                           (result.cutCells == 1 ? u" cell was"_s : u" cells were"_s) + u" longer than "_s +
                           english.toString(SheetLayout::maxCellText) +
                           u" characters, the most a spreadsheet cell holds, and cut there."_s);
    }
}
