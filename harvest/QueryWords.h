#pragma once

#include "HarvestQuery.h"

#include <QString>

// A query's choices in the program's words, as its lists show them; empty where the kind has
// no such choice. The phrase is kept exactly as typed.
struct QueryWords
{
    QString category;
    QString sort;
    QString period;
    QString phrase;

    static QueryWords of(const HarvestQuery &query);
    // The query these words name for the kind; a word none of its lists holds selects nothing (-1).
    HarvestQuery query(TableKind kind, int totItems) const;
    // One text naming the choices: "Home Decor, repins, All Time", or for a search
    // "\"cake\", likes, Last 7 Days".
    QString text() const;

    bool operator==(const QueryWords &) const = default;
};
