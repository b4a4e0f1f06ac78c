#pragma once

#include "ProjectLoadJob.h"
#include "RunningWork.h"
#include "TableKind.h"

#include <QObject>
#include <QString>

#include <memory>

class ProjectRowAppender;
class QMenu;
class QPushButton;
class ResultGrid;
class TMainForm;

// The Save and Load buttons of the four tabs and their menus: saving a table to a
// project file, and loading or appending one, the load running off the window's
// thread while the window is locked as during a harvest.
class ProjectFileCommands : public QObject, public RunningWork
{
    Q_OBJECT

public:
    explicit ProjectFileCommands(TMainForm &window);
    ~ProjectFileCommands() override;

    QMenu *SavePopup() const { return m_savePopup; }
    QMenu *LoadPopup() const { return m_loadPopup; }
    bool isLoading() const { return m_job.isRunning(); }

    // The menus' entries; each acts on the table whichGrid names.
    void Savetoprojectfile1Click();
    void LoadProjectFile1Click();
    void AppendProjectFile1Click();

    void SaveData(ResultGrid &TheGrid);
    // ftype: "load" replaces the table's rows, "append" adds to them.
    void LoadData(ResultGrid &TheTableView, const QString &ftype);

    void requestCancel() override;
    void stopAndWait() override;

private:
    void connectButtons(TableKind kind);
    void openMenu(QMenu *menu, QPushButton *button, TableKind kind);
    std::optional<TableKind> chosenKind() const;
    void startLoad(TableKind kind, const QString &fileName);
    void addLines(const QList<ProjectLine> &lines);
    void showProgress(qint64 read, qint64 total);
    void loadFinished(const RunOutcome &outcome);

    TMainForm &m_window;
    QMenu *m_savePopup;
    QMenu *m_loadPopup;
    ProjectLoadJob m_job;
    TableKind m_loadingKind = TableKind::PopularPins;
    QString m_loadingFile;
    std::unique_ptr<ProjectRowAppender> m_appender;
    bool m_takingLines = false;
};
