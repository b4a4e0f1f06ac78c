#pragma once

#include "HarvestListener.h"

#include <QString>

#include <cstdio>
#include <functional>

// Shows a run on stderr: a redrawn progress bar on a terminal, otherwise one
// "Page i of n" line per list page so logs stay readable.
class ConsoleProgress : public HarvestListener
{
public:
    using RowSink = std::function<void(const HarvestRow &row)>;
    explicit ConsoleProgress(std::FILE *stream);

    // Where the rows go; without one they are dropped.
    void setRowSink(RowSink rowSink) { m_rowSink = std::move(rowSink); }

    void pageTextChanged(const QString &text) override;
    void itemTextChanged(const QString &text) override;
    void progressStarted(int maximum) override;
    void progressChanged(int position) override;
    void progressStopped() override;
    void rowReady(const HarvestRow &row) override;
    // "Waiting for the site (5 s) ..." on a line of its own.
    void siteWaitChanged(int seconds) override;

    // Ends a drawn bar's line, so a message can follow on a line of its own.
    void breakLine();

private:
    void draw();
    void print(const QString &text);

    std::FILE *m_stream;
    RowSink m_rowSink;
    bool m_terminal;
    bool m_barShown = false; // between progressStarted and progressStopped, on a terminal
    bool m_lineOpen = false; // the bar's line has no line break yet
    int m_maximum = 0;
    int m_position = 0;
    QString m_pageText;
    QString m_itemText;
};
