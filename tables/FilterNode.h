#pragma once

#include "FilterCondition.h"

#include <vector>

enum class BoolOperator
{
    And,
    Or
};

// A node of a filter tree: a condition, or a group of nodes combined by one operator.
struct FilterNode
{
    bool isGroup = true;
    BoolOperator boolOperator = BoolOperator::And; // groups only
    FilterCondition condition;                     // conditions only
    std::vector<FilterNode> children;              // groups only

    static FilterNode makeCondition(const FilterCondition &condition);
    static FilterNode makeGroup(BoolOperator op);

    bool operator==(const FilterNode &) const = default;
};
