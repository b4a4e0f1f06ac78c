#pragma once

#include "HarvestQuery.h"
#include "TableKind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

// Pages in the statistics site's markup for each harvester, written so that the
// reading steps take each field back exactly as it stands in the page.
namespace HostilePages {

// The process's peak resident memory so far. ctest runs each test case in a process of
// its own, so this is that case's peak, the site's threads included.
qint64 peakResidentBytes();

// One page of 16 results; a Keyword Search for "cake".
HarvestQuery queryFor(TableKind kind);

// The list page's path for the kind (no query).
QString listPath(TableKind kind);
// One list entry linking to `link` (single-quoted, as the site writes it).
QString entry(const QString &link);
// "/d/N", the detail page of entry N.
QString detailPath(int n);
// Entries 1 to count, each linking to its detailPath.
QString plainEntries(int count);
// A list page around entries: the pin lists hold them in the container's first
// inner div, the boards and pinners lists in the container itself.
QString listPage(TableKind kind, const QString &entries);
// A detail page whose reading yields `fields` (the row's cells in column order).
QString detailPage(TableKind kind, const QStringList &fields);
// A row of plain values for entry n; detailPage of it reads back the same cells.
QStringList plainRow(TableKind kind, int n);
// "PopularPins" and the like, for test names.
std::string kindName(TableKind kind);
// The command-line word of the kind ("pins", "boards", ...).
QString cliWord(TableKind kind);

} // namespace HostilePages
