#pragma once

#include <QString>

enum class FilterOperator
{
    Equal,
    NotEqual,
    Greater,
    GreaterOrEqual,
    Less,
    LessOrEqual,
    Contains,
    BeginsWith,
    EndsWith,
    IsBlank,
    IsNotBlank
};

// One comparison of a column's cells with a value.
struct FilterCondition
{
    int column = 0; // designed position
    FilterOperator op = FilterOperator::Equal;
    QString value;
    QString displayText; // how the filter panel shows the value
    // Compare as numbers even on a text column; a cell that is not a number never passes.
    bool numeric = false;

    bool operator==(const FilterCondition &) const = default;

    // "contains", ">=": in English, the words marked in context "Filters" for the window.
    static QString operatorText(FilterOperator op);
};
