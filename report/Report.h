#pragma once

#include "Alert.h"
#include "ChartFigures.h"
#include "RunRecord.h"

#include <QList>
#include <QString>

#include <optional>

// Who wrote a report, for its footer: the program's name and version.
struct ReportProgram
{
    QString name;
    QString version;
};

// What a report of a comparison shows, gathered before either form is written: every figure a
// trend table shows is its cell's text as that table holds it, so that a report never says a
// number the table would say differently.
struct Report
{
    // An item of "Top risers" or "New entrants", in the trend table's words.
    struct Item
    {
        QString rank;      // its rank in the newer run
        QString user;      // the User column
        QString name;      // the column that names it after its user (a pin's description); may be empty
        QString picture;   // the Image address, as the site gave it
        QString pinterest; // the Pinterest address, as the site gave it
        QString before;    // the sorted count's five figures
        QString now;
        QString change;
        QString perDay;
        QString growth;
    };

    // One category of "By category".
    struct Category
    {
        QString name;
        int items = 0;      // tracked now
        QString change;     // the total change of the sorted count, of the items that stayed
        QString meanGrowth; // the mean growth %, two decimals; empty when no item has one
    };

    // An item of "Rising fastest": a row of a trend over many runs.
    struct RisingItem
    {
        QString label;        // its user and description, as the charts name it
        QString picture;      // the Image address
        QString pinterest;    // the Pinterest address
        QString perDay;       // the trend's Per day, as its table holds it
        QList<double> values; // the sorted count run by run, oldest first, for a sparkline
    };

    // The runs compared. A run alone (a watch's first run) is its own older run.
    RunSummary older;
    RunSummary newer;
    bool alone() const { return older.id == newer.id; }

    QString title;        // the watch's name, or the query
    QString kindName;     // "Popular Pins"
    QString query;        // the query in the program's words
    QString countCaption; // the count the newer run sorted by, which the figures are of

    // The headline figures.
    int trackedNow = 0;
    int newItems = 0;
    int gone = 0;
    int stayed = 0;
    int outside = 0;
    std::optional<Item> biggestRiser;
    QString medianChange; // of the items that stayed; empty when none has a change

    QList<Item> topRisers;      // stayed and rose, biggest change first
    QList<Item> newEntrants;    // by the sorted count, largest first
    bool hasCategories = false; // the kind has a Category column
    QList<Category> categories;

    ChartFigures movers;
    ChartFigures top;

    // Filled from beyond the two runs' trend table (ReportGathering::addRisingFastest, addAlerts);
    // empty otherwise, and then left out.
    QList<RisingItem> risingFastest;
    QList<RunSummary> trendRuns; // the runs "Rising fastest" follows, oldest first
    QList<Alert> alerts;

    ReportProgram program;

    // The addresses of every picture the report shows, each once.
    QStringList pictureAddresses() const;
};
