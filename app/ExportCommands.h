#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QTableView;
class ResultGrid;
class TMainForm;

// The export entries of the Save menu: each writes the table whichGrid names as the user
// sees it (filter, sorting, column order, hidden columns; groups expanded) and leaves the
// table's layout as it was.
class ExportCommands : public QObject
{
    Q_OBJECT

public:
    // Appends the entries to savePopup.
    ExportCommands(TMainForm &window, QMenu *savePopup);

    void ExporttoHTML1Click();
    void ExporttoEXCEL1Click();
    void ExporttoTEXT1Click();
    void ExporttoXLSX1Click();
    void ExporttoCSV1Click();
    void ExporttoJSON1Click();

    // ftype: "html", "xls", "txt", "xlsx", "csv" or "json", the extension written.
    // TheTableView gives the columns in their on-screen order, TheGrid the rows.
    void ExportData(const QTableView &TheTableView, ResultGrid &TheGrid, const QString &ftype);

private:
    void exportChosenTable(const QString &ftype);

    TMainForm &m_window;
};
