#pragma once

#include "HarvestListener.h"
#include "HarvestRow.h"

#include <QList>
#include <QStringList>

#include <functional>

// Keeps everything a run showed, in order.
class RecordingListener : public HarvestListener
{
public:
    void pageTextChanged(const QString &text) override { pageTexts.append(text); }
    void itemTextChanged(const QString &text) override
    {
        itemTexts.append(text);
        if (onItemText)
            onItemText(text);
    }
    void progressStarted(int max) override { maximum = max; }
    void progressChanged(int position) override { positions.append(position); }
    void progressStopped() override { stopped = true; }
    void rowReady(const HarvestRow &row) override { rows.append(row.cells); }

    QStringList pageTexts;
    QStringList itemTexts;
    QList<int> positions;
    int maximum = -1;
    bool stopped = false;
    QList<QStringList> rows;
    // The run's message, as its caller shows it before the closing texts.
    QStringList messages;
    std::function<void(const QString &)> onItemText;
};
