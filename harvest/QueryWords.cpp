/*
 * Converts a query's list indexes to readable words and back. The kind's query shape decides which
 * choices take part in either direction. Words carry no trailing padding, so the way back compares
 * against items stripped the same way.
 */
#include "QueryWords.h"

#include "KindDescription.h"
#include "QueryChoices.h"

using namespace Qt::StringLiterals;

namespace {

// The category lists pad some items with spaces the site expects; the words drop them.
QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

QueryWords QueryWords::of(const HarvestQuery &query)
{
    const QueryShape &shape = KindDescription::of(query.kind).query;
    QueryWords words;
    if (shape.category)
        words.category = withoutTrailingSpaces(QueryChoices::categoryItems().value(query.categoryIndex));
    // An index outside the list, such as -1, gives an empty word.
    words.sort = shape.sortWords.value(query.sortIndex);
    if (shape.period)
        words.period = QueryChoices::periodItems().value(query.periodIndex);
    if (shape.phrase)
        words.phrase = query.phrase;
    return words;
}

HarvestQuery QueryWords::query(TableKind kind, int totItems) const
{
    const QueryShape &shape = KindDescription::of(kind).query;
    // Yields the position of the first match, not the item: "Art" finds a padded "Art  ", and the
    // index still leads to the padded text that the site expects.
    const auto indexOf = [](const QStringList &items, const QString &word) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (withoutTrailingSpaces(items.at(i)) == word)
                return int(i);
        }
        return -1;
    };
    HarvestQuery query;
    query.kind = kind;
    // A kind without this choice gets 0, whereas -1 is kept for a word that was not found.
    query.categoryIndex = shape.category ? indexOf(QueryChoices::categoryItems(), category) : 0;
    query.sortIndex = indexOf(shape.sortWords, sort);
    query.periodIndex = shape.period ? indexOf(QueryChoices::periodItems(), period) : 0;
    query.totItems = totItems;
    query.phrase = phrase;
    return query;
}

QString QueryWords::text() const
{
    QStringList parts;
    if (!phrase.isEmpty())
        parts.append(u'"' + phrase + u'"');
    // Empty words are skipped so that no stray comma appears.
    for (const QString &word : {category, sort, period}) {
        if (!word.isEmpty())
            parts.append(word);
    }
    return parts.join(u", "_s);
}
