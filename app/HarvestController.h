#pragma once

#include "HarvestEnd.h"
#include "HarvestJob.h"
#include "HarvestQuery.h"
#include "TableKind.h"

#include <QObject>

class TMainForm;

// The four Go commands of the window (PopularPinsGoBtnClick, BoardsGoBtnClick,
// TopGoBtnClick, SearchGoBtnClick): each locks the window, runs its harvest on a
// worker thread and fills its tab's table on the GUI thread, row by row.
class HarvestController : public QObject
{
    Q_OBJECT

public:
    // Owned by the window, which stops a run before it goes.
    explicit HarvestController(TMainForm &window);

    bool isRunning() const { return m_job.isRunning(); }
    // The query the tab's controls hold now.
    HarvestQuery queryOf(TableKind kind) const;

    void PopularPinsGoBtnClick() { goClick(TableKind::PopularPins); }
    void BoardsGoBtnClick() { goClick(TableKind::PopularBoards); }
    void TopGoBtnClick() { goClick(TableKind::TopPinners); }
    void SearchGoBtnClick() { goClick(TableKind::KeywordSearch); }

private:
    void connectGo(TableKind kind, void (HarvestController::*handler)());
    void goClick(TableKind kind);
    void lock(TableKind kind);
    void restore();
    void appendRow(const QStringList &cells);
    void runFinished(HarvestEnd end, const QString &errorText);
    void connectJob();

    TMainForm &m_window;
    HarvestJob m_job;
    TableKind m_runningKind = TableKind::PopularPins;
    bool m_aboutWasEnabled = false;
};
