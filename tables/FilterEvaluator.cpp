/*
 * Evaluates a filter tree column by column: a leaf scans its one column over the record range and
 * yields a flag per record, and a group merges its children's flag vectors with AND or OR. A leaf
 * takes one of three paths: the blank test, a numeric comparison or a text comparison. Flags are
 * indexed from the start of the range, not by record number, so separate ranges can be evaluated
 * independently. The cells are held by reference and must outlive the evaluator.
 */
#include "FilterEvaluator.h"

#include "NaturalOrder.h"

#include <optional>

namespace {

// Equality and inequality count as orderings here, because they too can be decided from a
// three-way comparison; the substring and blank tests cannot.
bool isOrdering(FilterOperator op)
{
    switch (op) {
    case FilterOperator::Equal:
    case FilterOperator::NotEqual:
    case FilterOperator::Greater:
    case FilterOperator::GreaterOrEqual:
    case FilterOperator::Less:
    case FilterOperator::LessOrEqual:
        return true;
    default:
        return false;
    }
}

bool passesComparison(FilterOperator op, int comparison)
{
    switch (op) {
    case FilterOperator::Equal:
        return comparison == 0;
    case FilterOperator::NotEqual:
        return comparison != 0;
    case FilterOperator::Greater:
        return comparison > 0;
    case FilterOperator::GreaterOrEqual:
        return comparison >= 0;
    case FilterOperator::Less:
        return comparison < 0;
    case FilterOperator::LessOrEqual:
        return comparison <= 0;
    default:
        return false;
    }
}

int compareNumbers(const CellNumber &a, const CellNumber &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Texts that are no numbers, "inf" and "nan" among them, never pass either.
std::optional<CellNumber> numberOf(QStringView text)
{
    return CellNumber::parse(text.trimmed());
}

// Equality ignores case but not leading zeros, while the other orderings use natural order:
// "file7" does not equal "File007", yet it passes >= against it, since their natural keys are the
// same.
bool passesText(FilterOperator op, QStringView cell, const QString &value)
{
    switch (op) {
    case FilterOperator::Contains:
        return cell.contains(value, Qt::CaseInsensitive);
    case FilterOperator::BeginsWith:
        return cell.startsWith(value, Qt::CaseInsensitive);
    case FilterOperator::EndsWith:
        return cell.endsWith(value, Qt::CaseInsensitive);
    case FilterOperator::Equal:
    case FilterOperator::NotEqual:
        return (cell.compare(value, Qt::CaseInsensitive) == 0) == (op == FilterOperator::Equal);
    default:
        return passesComparison(op, NaturalOrder::compare(cell, value));
    }
}

} // namespace

std::vector<char> FilterEvaluator::evaluate(const FilterNode &node, int first, int end) const
{
    const auto count = static_cast<std::size_t>(end - first);
    if (!node.isGroup)
        return evaluateCondition(node.condition, first, end);
    const bool isAnd = node.boolOperator == BoolOperator::And;
    // Start from the neutral value of the operator, 1 for AND and 0 for OR. A group without
    // children passes every record, even an OR group.
    std::vector<char> result(count, node.children.empty() || isAnd ? 1 : 0);
    for (const FilterNode &child : node.children) {
        const std::vector<char> passes = evaluate(child, first, end);
        for (std::size_t i = 0; i < count; ++i)
            result[i] = isAnd ? (result[i] & passes[i]) : (result[i] | passes[i]);
    }
    return result;
}

std::vector<char> FilterEvaluator::evaluateCondition(const FilterCondition &condition, int first,
                                                     int end) const
{
    std::vector<char> result(static_cast<std::size_t>(end - first), 0);
    // A condition on a column the table does not have passes no record.
    if (condition.column < 0 || condition.column >= static_cast<int>(m_cells.size()))
        return result;
    const CellColumn &column = m_cells[static_cast<std::size_t>(condition.column)];
    const FilterOperator op = condition.op;
    const auto set = [&](int record, bool passes) {
        result[static_cast<std::size_t>(record - first)] = passes;
    };
    // Declared outside the loops so that one buffer serves all records; a view into it is good
    // only until the next cell is read.
    QString widened; // a Latin-1 cell's characters, as the comparisons read them

    if (op == FilterOperator::IsBlank || op == FilterOperator::IsNotBlank) {
        for (int record = first; record < end; ++record) {
            // A written but empty text counts as blank, just like a cell never written.
            const bool blank =
                !column.hasValue(record) || (!column.isNumber() && column.storedText(record).isEmpty());
            set(record, blank == (op == FilterOperator::IsBlank));
        }
        return result;
    }
    // Contains, begins with and ends with stay on the text path even for number columns, so "2" is
    // found in 120.
    const bool numeric = isOrdering(op) && (column.isNumber() || condition.numeric);
    if (numeric) {
        // Empty cells, and texts that are not numbers, never pass a numeric comparison.
        const std::optional<CellNumber> value = numberOf(condition.value);
        // With a value that is not a number no record passes, not even for "<>".
        if (!value)
            return result;
        for (int record = first; record < end; ++record) {
            if (!column.hasValue(record))
                continue;
            if (column.isNumber()) {
                set(record, passesComparison(op, compareNumbers(column.exactNumber(record), *value)));
            } else if (const std::optional<CellNumber> cell = numberOf(column.textView(record, widened))) {
                set(record, passesComparison(op, compareNumbers(*cell, *value)));
            }
        }
        return result;
    }
    for (int record = first; record < end; ++record) {
        // A cell without a value fails every text test, "<>" included; only the blank test can
        // select it.
        if (!column.hasValue(record))
            continue;
        if (column.isNumber())
            set(record, passesText(op, column.text(record), condition.value));
        else
            set(record, passesText(op, column.textView(record, widened), condition.value));
    }
    return result;
}
