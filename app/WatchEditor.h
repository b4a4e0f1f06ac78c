#pragma once

#include <QString>

struct Watch;

// Asks the user for what a watch is called, how often it runs and what it harvests, for the
// watch list's Add from tab and Edit; the window shows a dialog, tests answer it themselves.
class WatchEditor
{
public:
    virtual ~WatchEditor() = default;

    // Shows the watch under the caption; the user's changes are in it when this returns true.
    virtual bool edit(Watch &watch, const QString &caption) = 0;
};
