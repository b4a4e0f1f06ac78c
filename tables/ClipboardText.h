#pragma once

#include "WriteWatch.h"

#include <QList>
#include <QString>

class RowProjection;

// The cells of a view as they go to the clipboard: plain text (a tab between cells, CR LF
// between lines, no caption line, no line break after the last line) and an HTML table of the
// same cells, so that a paste into a spreadsheet keeps them apart. A group row gives one line
// with its group text.
class ClipboardText
{
public:
    // rows: rows of the view in on-screen order; columns: designed positions in on-screen order.
    // Both are cut short once watch says to stop.
    static ClipboardText ofRows(const RowProjection &view, const QList<int> &rows, const QList<int> &columns,
                                const WriteWatch &watch = {});
    // Every row the view shows.
    static ClipboardText ofAllRows(const RowProjection &view, const QList<int> &columns,
                                   const WriteWatch &watch = {});

    const QString &text() const { return m_text; }
    const QString &html() const { return m_html; }

private:
    template <typename Rows>
    static ClipboardText build(const RowProjection &view, const Rows &rows, const QList<int> &columns,
                               const WriteWatch &watch);

    QString m_text;
    QString m_html;
};
