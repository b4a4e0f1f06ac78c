/*
 * Maps each kind of table to its project file extension and dialog filter, and a file name back to
 * its kind; both directions take the extension from HarvestChoices.
 */
#include "ProjectFileKind.h"

#include "HarvestChoices.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ProjectFileKind {

QString extension(TableKind kind)
{
    return HarvestChoices::projectExtension(kind);
}

QString dialogFilter(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"Popular Pins Project Files (*.PPPF)|*.PPPF"_s;
    case TableKind::PopularBoards:
        return u"Popular Boards Project Files (*.PBPF)|*.PBPF"_s;
    case TableKind::TopPinners:
        return u"Top Pinners Project Files (*.TPPF)|*.TPPF"_s;
    case TableKind::KeywordSearch:
        return u"Keyword Search Project Files (*.KSPF)|*.KSPF"_s;
    }
    // Reached only for a value not listed above.
    return {};
}

std::optional<TableKind> ofFileName(const QString &fileName)
{
    // suffix() takes what follows the last dot, so "a.b.PPPF" gives "pppf".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (TableKind kind : allTableKinds) {
        if (suffix == extension(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace ProjectFileKind
