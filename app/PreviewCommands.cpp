#include "PreviewCommands.h"

#include "HarvestTab.h"
#include "MainFrm.h"
#include "PreviewPage.h"
#include "ResultGrid.h"
#include "RowProjection.h"
#include "ShowWebpage.h"
#include "UserInteraction.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

PreviewCommands::PreviewCommands(TMainForm &window) : QObject(&window), m_window(window)
{
    connectButton(TableKind::PopularPins, &PreviewCommands::PopularPinsPreviewBtnClick);
    connectButton(TableKind::PopularBoards, &PreviewCommands::PopularBoardsPreviewBtnClick);
    connectButton(TableKind::TopPinners, &PreviewCommands::TopPinnersPreviewBtnClick);
    connectButton(TableKind::KeywordSearch, &PreviewCommands::SearchPreviewBtnClick);
}

void PreviewCommands::connectButton(TableKind kind, void (PreviewCommands::*handler)())
{
    HarvestTab &tab = m_window.harvestTab(kind);
    tab.connectCommand(tab.previewButton(), [this, handler] { (this->*handler)(); });
}

void PreviewCommands::preview(TableKind kind)
{
    ResultGrid &grid = m_window.grid(kind);
    if (grid.projection()->rowCount() == 0) {
        ShowWarningMessage(u"There is no data to preview"_s);
        return;
    }
    const QString path = m_window.CurDir() + PreviewPage::fileName(kind);
    TMainForm::ResetGrid(grid, m_window.layoutFile(kind));
    const QString error =
        PreviewPage::save(*grid.table(), grid.projection()->recordsShownInAddedOrder(), path);
    if (!error.isEmpty()) {
        UserInteraction::instance().showError(path + u": "_s + error);
        return;
    }
    registerOwnFile(path);
    ShowWebpage(path);
}
