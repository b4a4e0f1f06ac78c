/*
 * Builds the two shapes of a filter tree node, a leaf holding a condition and an empty group.
 */
#include "FilterNode.h"

FilterNode FilterNode::makeCondition(const FilterCondition &condition)
{
    FilterNode node;
    node.isGroup = false;
    node.condition = condition;
    return node;
}

FilterNode FilterNode::makeGroup(BoolOperator op)
{
    FilterNode node;
    node.isGroup = true;
    node.boolOperator = op;
    return node;
}
