#include "FilterCondition.h"

#include "Wording.h"

using namespace Qt::StringLiterals;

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
        return english(QT_TRANSLATE_NOOP("Filters", "contains"));
    case FilterOperator::BeginsWith:
        return english(QT_TRANSLATE_NOOP("Filters", "begins with"));
    case FilterOperator::EndsWith:
        return english(QT_TRANSLATE_NOOP("Filters", "ends with"));
    case FilterOperator::IsBlank:
        return english(QT_TRANSLATE_NOOP("Filters", "is blank"));
    case FilterOperator::IsNotBlank:
        return english(QT_TRANSLATE_NOOP("Filters", "is not blank"));
    }
    return {};
}
