#pragma once

#include "Problem.h"
#include "WriteWatch.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class ResultTable;

// The HTML preview page of a table: the fixed template with its stylesheet, a header
// row, one row per record with the pictures and the Source, Pinterest and Repin
// buttons. Every text from the cells is escaped, and only an http(s) address becomes
// a link or a picture, so markup from a harvested page stays text.
class PreviewPage
{
public:
    // The page of the records, in the given order: UTF-8 without a byte-order mark,
    // ended by CR LF.
    static QByteArray build(const ResultTable &table, const QList<int> &records,
                            const WriteWatch &watch = {});

    // Replaces the file only once the page is whole. None on success; "aborted" when watch
    // said to stop, the earlier page kept.
    static std::optional<Problem> save(const ResultTable &table, const QList<int> &records,
                                       const QString &path, const WriteWatch &watch = {});
};
