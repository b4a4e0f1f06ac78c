#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <deque>
#include <vector>

// The shared string table of an Excel 97-2003 workbook: every text once, cells refer to it
// by index. It keeps views, not copies, of the table's texts.
class SharedStringTable
{
public:
    // Index of a text that outlives the table (a record's cell).
    int add(QStringView text);
    // Index of a text the table keeps a copy of (captions, group rows, widened cells).
    int addOwned(QStringView text);
    int uniqueCount() const { return static_cast<int>(m_strings.size()); }

    // SST, its CONTINUE records and EXTSST, appended to a workbook stream.
    void appendRecords(QByteArray &stream) const;

private:
    std::vector<QStringView> m_strings;
    QHash<QStringView, int> m_index;
    std::deque<QString> m_owned;
    quint32 m_references = 0;
};
