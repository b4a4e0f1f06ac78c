#include "PreviewCommands.h"

#include "HarvestPage.h"
#include "PreviewPage.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ResultGrid.h"
#include "RowProjection.h"
#include "UserInteraction.h"
#include "WebpageOpener.h"

using namespace Qt::StringLiterals;

PreviewCommands::PreviewCommands(const ProgramSettings &settings, UserInteraction &interaction,
                                 WebpageOpener &opener, QObject *parent)
    : QObject(parent), m_settings(settings), m_interaction(interaction), m_opener(opener)
{
}

void PreviewCommands::preview(HarvestPage &page)
{
    ResultGrid &grid = page.grid();
    if (grid.projection()->rowCount() == 0) {
        m_interaction.showWarning(u"There is no data to preview"_s);
        return;
    }
    const QString path = m_settings.CurDir + page.description().preview.fileName;
    page.ResetGrid();
    if (const std::optional<Problem> problem =
            PreviewPage::save(page.table(), grid.projection()->recordsShownInAddedOrder(), path)) {
        m_interaction.showError(problemText(*problem));
        return;
    }
    m_opener.registerOwnFile(path);
    m_opener.ShowWebpage(path);
}
