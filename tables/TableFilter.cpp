/*
 * Edits a filter's condition tree and renders it as text. text() starts nodeText() at the root,
 * which calls itself for each child of a group and hands single conditions to conditionText(). The
 * on/off switch is not consulted, so a filter that is switched off still gives its text.
 */
#include "TableFilter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool needsNoValue(FilterOperator op)
{
    return op == FilterOperator::IsBlank || op == FilterOperator::IsNotBlank;
}

QString conditionText(const FilterCondition &condition, const QList<ColumnDef> &columns)
{
    const QString caption = condition.column >= 0 && condition.column < columns.size()
                                ? columns.at(condition.column).caption
                                : QString::number(condition.column);
    QString text = u'[' + caption + u"] "_s + FilterCondition::operatorText(condition.op);
    if (needsNoValue(condition.op))
        return text;
    const QString shown = condition.displayText.isEmpty() ? condition.value : condition.displayText;
    // A column index outside the list shows as its bare number, and its value is quoted unless the
    // condition itself is marked numeric.
    const bool quoted = !condition.numeric && !(condition.column >= 0 && condition.column < columns.size() &&
                                                columns.at(condition.column).isNumber());
    return text + u' ' + (quoted ? u'\'' + shown + u'\'' : shown);
}

QString nodeText(const FilterNode &node, const QList<ColumnDef> &columns, bool nested)
{
    if (!node.isGroup)
        return conditionText(node.condition, columns);
    QStringList parts;
    for (const FilterNode &child : node.children)
        parts.append(nodeText(child, columns, true));
    const QString joined = parts.join(node.boolOperator == BoolOperator::And ? u" AND "_s : u" OR "_s);
    // Parentheses appear only around a nested group that joins several parts, as in A AND (B OR
    // C).
    return nested && parts.size() > 1 ? u'(' + joined + u')' : joined;
}

} // namespace

void TableFilter::setRoot(const FilterNode &root)
{
    m_root = root;
    // nodeText() ignores the children of a node that is not a group, so the root must be one.
    m_root.isGroup = true;
}

void TableFilter::addCondition(const FilterCondition &condition)
{
    m_root.children.push_back(FilterNode::makeCondition(condition));
}

void TableFilter::clear()
{
    m_root.children.clear();
}

QString TableFilter::text(const QList<ColumnDef> &columns) const
{
    return nodeText(m_root, columns, false);
}
