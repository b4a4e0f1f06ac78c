#pragma once

#include "BackgroundWrite.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class ClipboardText;
class HarvestTab;
class MainStatusBar;
class RunHost;
class QMenu;
class QPoint;
class QWidget;
class ResultGrid;
class UserInteraction;
class WebpageOpener;

// The row commands of one result table: its context menu, deleting and copying rows, the link
// columns and Repin. Reset and Clear belong to the tab's buttons; the menu's "Reset columns" and
// "Clear all data" click them, so they behave exactly alike.
class RowCommands : public QObject
{
    Q_OBJECT

public:
    RowCommands(HarvestTab &tab, ResultGrid &grid, UserInteraction &interaction, WebpageOpener &opener,
                MainStatusBar &statusBar, RunHost &host, QObject *parent = nullptr);

    // Past this many rows, a copy (all rows, or the selected ones) builds its text on a worker,
    // with progress and Abort.
    static constexpr int RowsCopiedInTheBackground = 100000;

    // The table's context menu; the caller owns it.
    QMenu *createContextMenu(QWidget *parent);

    // Steps of ClearGrid that touch the table: on a table with records, asks "Clear all data?"
    // and on Yes removes every record and every filter condition in one batch update.
    // False when nothing was cleared.
    static bool clearAllRecords(ResultGrid &grid, UserInteraction &interaction);

    // Asks "Clear selected data?" and on Yes deletes the records of the selected rows in one
    // batch; the filter, the layout and the status panels stay.
    void deleteSelectedRows();
    // The batch of that command, without the question.
    void deleteRecords(const QList<int> &records);
    // Replaces the clipboard with the selected cells, or every row the view shows.
    void copyToClipboard(bool all);
    // Opens Pinterest's pin-creation page for the topmost selected row, where the menu offers it.
    void repinSelectedItem();
    // A click on a link cell opens that cell's text.
    void openLink(int record, int column);

private:
    // Builds a copy's text, cut short once the watch says to stop.
    using CopyText = std::function<ClipboardText(const WriteWatch &watch)>;

    void showContextMenu(const QPoint &globalPos);
    // Puts the text of rowCount rows on the clipboard: at once, or past RowsCopiedInTheBackground
    // on the worker behind the locked window.
    void copyRows(qsizetype rowCount, const CopyText &copyText);

    bool offersRepin() const;

    HarvestTab &m_tab;
    ResultGrid &m_grid;
    UserInteraction &m_interaction;
    WebpageOpener &m_opener;
    BackgroundWrite m_copy;
};
