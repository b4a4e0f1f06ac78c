#include "ClipboardText.h"

#include "ResultTable.h"
#include "RowProjection.h"
#include "TextHelpers.h"

#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

template <typename Rows>
ClipboardText ClipboardText::build(const RowProjection &view, const Rows &rows, const QList<int> &columns,
                                   const WriteWatch &watch)
{
    ClipboardText result;
    const ResultTable &table = view.table();
    const QString colspan = QString::number(std::max<qsizetype>(1, columns.size()));
    result.m_html = u"<html><head><meta charset=\"utf-8\"></head><body><table>"_s;
    qint64 done = 0;
    for (const int row : rows) {
        if (!watch.goOn(done, qint64(rows.size())))
            break;
        if (done++ > 0)
            result.m_text += u"\r\n"_s;
        result.m_html += u"<tr>"_s;
        const int record = view.recordAt(row);
        if (record < 0) {
            const QString groupText = view.groupRowText(row);
            result.m_text += groupText;
            result.m_html += u"<td colspan=\""_s + colspan + u"\">"_s;
            result.m_html += htmlEscaped(groupText);
            result.m_html += u"</td></tr>"_s;
            continue;
        }
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString cell = table.cellText(record, columns.at(i));
            if (i > 0)
                result.m_text += u'\t';
            result.m_text += cell;
            result.m_html += u"<td>"_s;
            result.m_html += htmlEscaped(cell);
            result.m_html += u"</td>"_s;
        }
        result.m_html += u"</tr>"_s;
    }
    result.m_html += u"</table></body></html>"_s;
    return result;
}

ClipboardText ClipboardText::ofRows(const RowProjection &view, const QList<int> &rows,
                                    const QList<int> &columns, const WriteWatch &watch)
{
    return build(view, rows, columns, watch);
}

ClipboardText ClipboardText::ofAllRows(const RowProjection &view, const QList<int> &columns,
                                       const WriteWatch &watch)
{
    std::vector<int> rows(static_cast<std::size_t>(view.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return build(view, rows, columns, watch);
}
