#pragma once

#include "TableKind.h"

#include <QString>
#include <QStringList>

// What sets the four harvest tabs apart: caption, icon, query controls and the
// names of their widgets. An empty control name means the tab has no such control.
struct HarvestTabDesign
{
    TableKind kind;
    QString caption;
    QString iconPath;
    QString keywordEditName;
    QString categoryListName;
    QString sortByListName;
    QStringList sortWords;
    QString periodListName;
    QString totalListName;
    QString goButtonName;
    QString previewButtonName;
    QString resetButtonName;
    QString clearButtonName;
    QString saveButtonName;
    QString loadButtonName;

    static HarvestTabDesign popularPins();
    static HarvestTabDesign popularBoards();
    static HarvestTabDesign topPinners();
    static HarvestTabDesign keywordSearch();
};
