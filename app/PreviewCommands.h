#pragma once

#include "TableKind.h"

#include <QObject>

class TMainForm;

// The Preview buttons of the four tabs: each writes its table's page into CurDir and
// opens it in the default browser.
class PreviewCommands : public QObject
{
    Q_OBJECT

public:
    explicit PreviewCommands(TMainForm &window);

    void PopularPinsPreviewBtnClick() { preview(TableKind::PopularPins); }
    void PopularBoardsPreviewBtnClick() { preview(TableKind::PopularBoards); }
    void TopPinnersPreviewBtnClick() { preview(TableKind::TopPinners); }
    void SearchPreviewBtnClick() { preview(TableKind::KeywordSearch); }

private:
    void connectButton(TableKind kind, void (PreviewCommands::*handler)());
    void preview(TableKind kind);

    TMainForm &m_window;
};
