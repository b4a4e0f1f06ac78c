#pragma once

#include "CellColumn.h"
#include "FilterNode.h"

#include <vector>

// Decides which records pass a filter tree, one condition at a time over a range of records.
class FilterEvaluator
{
public:
    explicit FilterEvaluator(const std::vector<CellColumn> &cells) : m_cells(cells) {}

    // One flag per record of [first, end): 1 when it passes.
    std::vector<char> evaluate(const FilterNode &node, int first, int end) const;

private:
    std::vector<char> evaluateCondition(const FilterCondition &condition, int first, int end) const;

    const std::vector<CellColumn> &m_cells;
};
