/*
 * Maps list indexes to address values, with empty text for an index outside the list.
 */
#include "QueryValues.h"

#include "QueryChoices.h"

using namespace Qt::StringLiterals;

namespace QueryValues {

QString periodValue(int periodIndex)
{
    switch (periodIndex) {
    case 0:
        return u"0"_s;
    case 1:
        return u"30"_s;
    case 2:
        return u"7"_s;
    default:
        return {};
    }
}

QString categoryValue(int categoryIndex)
{
    // Index 0 and -1 give the same empty value, so callers cannot tell them apart.
    if (categoryIndex <= 0)
        return {};
    return QueryChoices::categoryItems().value(categoryIndex).replace(u"&"_s, u"%26"_s);
}

} // namespace QueryValues
