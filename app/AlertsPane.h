#pragma once

#include "Alert.h"
#include "Problem.h"

#include <QObject>

#include <functional>

class QWidget;
class ResultGrid;
class ResultTable;
class SerialTasks;
class UserInteraction;
class WebpageOpener;
struct ProgramSettings;

// The History tab's alerts: every alert the watches' runs fired, newest first, in a grid with the
// result grids' sorting and filtering. Open (or a double click) compares the alert's run with its
// previous run and selects the item in the trend table; Alerts… edits where the user's messages go.
// The alerts are read on the history page's worker, after the work queued before.
class AlertsPane : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        const ProgramSettings &settings;
        UserInteraction &interaction;
        WebpageOpener &opener;
        SerialTasks *background;
        // Tells why the history could not be used, once while it lasts.
        std::function<void(const Problem &)> tellProblem;
        // Compares the run with its previous one and selects the item (its Pinterest address).
        std::function<void(qint64 run, const QString &item)> openAlert;
        // The Alerts… dialog: where the user's alert messages go.
        std::function<void()> editDelivery;
    };

    AlertsPane(Services services, QObject *parent = nullptr);
    ~AlertsPane() override;

    QWidget &pane() const { return *m_pane; }
    ResultGrid &grid() const { return *m_grid; }
    // The alerts as read last, newest first.
    const QList<Alert> &shownAlerts() const { return m_shown; }

    // Reads the alerts again.
    void refresh();
    // Open: the selected alert's run against its previous run, the item selected.
    void openSelected();

private:
    QWidget *buildButtonStrip();
    void show(const QList<Alert> &alerts);

    Services m_services;
    ResultTable *m_alerts;
    ResultGrid *m_grid;
    QWidget *m_pane;
    QList<Alert> m_shown;
};
