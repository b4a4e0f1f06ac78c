#pragma once

#include "TableKind.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ResultTable;

// The HTML preview page of a table: the fixed template with its stylesheet, a header
// row, one row per record with the pictures and the Source, Pinterest and Repin
// buttons. Every text from the cells is escaped, and only an http(s) address becomes
// a link or a picture, so markup from a harvested page stays text.
class PreviewPage
{
public:
    // "popular-pins-preview.html" and the like; the file lies in CurDir.
    static QString fileName(TableKind kind);

    // The page of the records, in the given order: UTF-8 without a byte-order mark,
    // ended by CR LF.
    static QByteArray build(const ResultTable &table, const QList<int> &records);

    // Replaces the file only once the page is whole. Returns the failure's reason,
    // empty on success.
    static QString save(const ResultTable &table, const QList<int> &records, const QString &path);
};
