#pragma once

#include "ColumnDef.h"
#include "TableDesign.h"
#include "TableKind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a kind's query holds besides Max Results.
struct QueryShape
{
    bool category = false;
    bool period = false;
    bool phrase = false;
    // The sort list's items; each item's text is the word the site takes.
    QStringList sortWords{};
};

// The object names of one harvest tab and its widgets; empty where the tab has no such control.
struct TabNames
{
    QString caption{};
    QString iconPath{};
    QString keywordEdit{};
    QString categoryList{};
    QString sortByList{};
    QString periodList{};
    QString totalList{};
    QString goButton{};
    QString previewButton{};
    QString resetButton{};
    QString clearButton{};
    QString saveButton{};
    QString loadButton{};
};

// The object names of the grid and of its context menu and entries.
struct GridNames
{
    QString grid{};       // "DataGrid"
    QString view{};       // "TableView"
    QString layoutFile{}; // "datagriddata.ini", in the program's folder
    QString popup{};      // "DataGridPopup"
    QString repin{};      // empty where the menu offers no Repin
    QString copySelected{};
    QString copyAll{};
    QString deleteSelected{};
    QString clearAll{};
    QString resetColumns{};
};

// The cells of Pinterest's pin-creation address, by designed position.
struct RepinColumns
{
    int url = -1;
    int image = -1;
    int description = -1;
    bool quotesOutOfDescription = false;
};

// The preview page: its file, and the columns that become buttons and the picture. Every
// other column is a plain cell, in designed order.
struct PreviewLayout
{
    QString fileName{};    // "popular-pins-preview.html", in the program's folder
    int sourceButton = -1; // -1 where the page has no Source button
    int pinterestButton = -1;
    int picture = -1;
};

// Everything that sets one kind apart, read by every layer: the harvest's query, the table's
// columns, the file names and filters, the window's names, and what identifies an item.
struct KindDescription
{
    TableKind kind = TableKind::PopularPins;
    // The texts a user reads are English here, for the files and the command line; the window
    // translates them as it shows them (marked QT_TRANSLATE_NOOP in context "Kinds", the filter in
    // "FileFilters").
    QString tableName{};  // "Popular Pins": export titles and sheet names
    QString cliWord{};    // "pins"
    QString cliSummary{}; // the help of "vantorel-cli harvest pins"
    QueryShape query{};
    QList<ColumnDef> columns{};
    QString projectExtension{}; // lower case, "pppf"
    QString projectFilter{};    // the file dialogs' "display text|pattern"
    TabNames tab{};
    GridNames grid{};
    RepinColumns repin{};
    PreviewLayout preview{};
    // The column that identifies an item across runs: its Pinterest address.
    int identityColumn = -1;
    // The column that names an item after its user in charts (a pin's description, a board's
    // name); -1 where the user names it (a pinner).
    int itemNameColumn = -1;

    // Designed position of the column with this caption; -1 when the kind has none.
    int columnOf(QStringView caption) const;
    // The kind's table and grid.
    TableDesign tableDesign() const { return {tableName, columns, grid.grid, grid.view}; }

    static const KindDescription &of(TableKind kind);
};

// The kind the command line names by its word ("pins", ...).
std::optional<TableKind> kindOfCliWord(const QString &word);
QStringList cliWords();
// The kind whose project files have the file name's extension, in any letter case.
std::optional<TableKind> kindOfProjectFile(const QString &fileName);
