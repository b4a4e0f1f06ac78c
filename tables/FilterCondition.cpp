/*
 * Gives each filter operator the wording a reader sees, signs for the six comparisons and words
 * for the rest.
 */
#include "FilterCondition.h"

using namespace Qt::StringLiterals;

// A pure lookup with no case for an unlisted value: one cast from outside the enum falls through
// to a null string.
QString FilterCondition::operatorText(FilterOperator op)
{
    switch (op) {
    case FilterOperator::Equal:
        return u"="_s;
    case FilterOperator::NotEqual:
        return u"<>"_s;
    case FilterOperator::Greater:
        return u">"_s;
    case FilterOperator::GreaterOrEqual:
        return u">="_s;
    case FilterOperator::Less:
        return u"<"_s;
    case FilterOperator::LessOrEqual:
        return u"<="_s;
    case FilterOperator::Contains:
        return u"contains"_s;
    case FilterOperator::BeginsWith:
        return u"begins with"_s;
    case FilterOperator::EndsWith:
        return u"ends with"_s;
    case FilterOperator::IsBlank:
        return u"is blank"_s;
    case FilterOperator::IsNotBlank:
        return u"is not blank"_s;
    }
    return {};
}
