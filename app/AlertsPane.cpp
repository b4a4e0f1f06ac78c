/*
 * Lists the alerts in a grid and opens the selected one. refresh queues a read of the history,
 * whose result handler gives the list to show; show refills the table and keeps the same list in
 * m_shown. A record number of the grid is therefore an index into m_shown, which openSelected uses
 * to get back from the selection to the alert. A failed read leaves the former rows standing and
 * goes to tellProblem.
 */
#include "AlertsPane.h"

#include "CommandButton.h"
#include "ProgramSettings.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "SerialTasks.h"
#include "UserInteraction.h"
#include "WatchTasks.h"
#include "WebpageOpener.h"
#include "Wording.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The alerts' columns, a record an alert in the order read.
enum AlertColumn
{
    // The values are indexes into the column list of alertsDesign, and cellsOf returns its cells
    // in the same order. A column added or moved must change in all three places: Time is 0,
    // Pinterest is 9, and there are ten columns and ten cells.
    Time,
    Watch,
    Run,
    Rule,
    Item,
    Image,
    Count,
    Before,
    Now,
    Pinterest
};

// QT_TRANSLATE_NOOP marks the captions for the translation files under the context "Kinds"; the
// macro itself translates nothing.
TableDesign alertsDesign()
{
    QList<ColumnDef> columns = {
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Time")), ValueType::String, 120, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Watch")), ValueType::String, 120, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Run")), ValueType::LargeInt, 50, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Rule")), ValueType::String, 90, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Item")), ValueType::WideString, 220, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Image")), ValueType::String, 200, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Count")), ValueType::String, 70, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Before")), ValueType::Float, 80, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Now")), ValueType::Float, 80, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Pinterest")), ValueType::Variant, 200, false),
    };
    columns[Pinterest].isLink = true;
    // The item's picture, beside its address with Pictures on, as in the harvest and trend grids.
    columns[Image].isLink = true;
    columns[Image].isPicture = true;
    return {u"Alerts"_s, TableDesign::numbered(columns), u"AlertsGrid"_s, u"AlertsTableView"_s};
}

// Returns the cells in the order of AlertColumn. The Item column shows the alert's label, while
// the alert's item goes into the last column, Pinterest. An alert without a value before gets an
// empty cell there, not a zero.
QStringList cellsOf(const Alert &alert)
{
    // Shown in the user's local time; written year first with padded numbers, the text also sorts
    // in time order.
    return {alert.time.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s),
            alert.watch,
            QString::number(alert.run),
            alert.rule,
            alert.label,
            alert.picture,
            alert.count,
            alert.before ? alert.before->toString() : QString(),
            alert.now.toString(),
            alert.item};
}

} // namespace

// The grid is built on the table, so m_alerts has to stay declared before m_grid. m_pane gets no
// parent here and the destructor does not delete it: whoever places the pane owns it.
AlertsPane::AlertsPane(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_alerts(new ResultTable(alertsDesign())),
      m_grid(new ResultGrid(m_alerts)), m_pane(new QWidget)
{
    // Owned by its grid, so it is deleted after the grid's views stopped using it.
    m_alerts->setParent(m_grid);
    m_pane->setObjectName(u"AlertsPane"_s);
    auto *layout = new QVBoxLayout(m_pane);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildButtonStrip());
    // A cell without a link gives an empty text, and a click on it then does nothing but select.
    connect(m_grid, &ResultGrid::cellClicked, this, [this](int record, int column) {
        if (const QString link = m_grid->linkAt(record, column); !link.isEmpty())
            m_services.opener.ShowWebpage(link);
    });
    // The index the signal carries is dropped; openSelected goes by the selection, which the
    // double click's first press has set.
    connect(m_grid->tableView(), &QTableView::doubleClicked, this, &AlertsPane::openSelected);
}

AlertsPane::~AlertsPane() = default;

QWidget *AlertsPane::buildButtonStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *open = commandButton(u"AlertsOpenBtn"_s, tr("Open"));
    open->setToolTip(tr("Compare the alert's run with the run before it, the item selected"));
    auto *delivery = commandButton(u"AlertsDeliveryBtn"_s, tr("Alerts…"));
    delivery->setToolTip(tr("Where your alert messages go: a desktop notification, a webhook, an e-mail"));
    connect(open, &QPushButton::clicked, this, &AlertsPane::openSelected);
    connect(delivery, &QPushButton::clicked, this, [this] { m_services.editDelivery(); });
    row->addWidget(open);
    row->addStretch();
    row->addWidget(delivery);
    return strip;
}

void AlertsPane::refresh()
{
    // The place of the history is put together when the read is queued, on the calling thread, so
    // the worker does not touch the settings. A database chosen later counts from the next refresh
    // on.
    m_services.background->enqueue(
        SerialTasks::Kind::Read,
        [place = HistoryPlace{m_services.settings.historyDatabase}](WorkerThread &) {
            return WatchTasks::alerts(place);
        },
        [this](const Result<QList<Alert>> &alerts) {
            if (alerts)
                show(*alerts);
            else
                m_services.tellProblem(alerts.error());
        });
}

void AlertsPane::show(const QList<Alert> &alerts)
{
    // Must change together with the rows below and in the same order, or Open would lead to
    // another alert than the one shown.
    m_shown = alerts;
    QList<QStringList> rows;
    rows.reserve(alerts.size());
    for (const Alert &alert : alerts)
        rows.append(cellsOf(alert));
    // Clearing and filling are bracketed as one update, since the table is empty in between.
    m_alerts->beginUpdate();
    m_alerts->clear();
    m_alerts->appendRows(rows);
    m_alerts->endUpdate();
}

void AlertsPane::openSelected()
{
    const QList<int> records = m_grid->selectedRecords();
    // The test for an empty selection must come first, as constFirst needs an element. The second
    // guards the index: with three alerts, records 0 to 2 pass and 3 is refused. Of several
    // selected records the first one counts.
    if (records.isEmpty() || records.constFirst() >= m_shown.size()) {
        m_services.interaction.showWarning(tr("Select the alert to open"));
        return;
    }
    const Alert &alert = m_shown.at(records.constFirst());
    m_services.openAlert(alert.run, alert.item);
}
