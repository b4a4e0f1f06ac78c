#pragma once

#include "TableKind.h"

#include <QString>

// What a tab's query controls hold when Go is pressed. Indexes address the lists of
// QueryChoices and the kind's sort words; -1 stands for a list without a selection.
struct HarvestQuery
{
    TableKind kind = TableKind::PopularPins;
    int categoryIndex = 0;
    int sortIndex = 0;
    int periodIndex = 0;
    // The Max Results number; it decides the list pages (16 entries each).
    int totItems = 16;
    // The Keyword Phrase box's text, untrimmed.
    QString phrase;
};
