/*
 * Edits a filter's tree of conditions and renders it as text. Rendering walks down from the root:
 * a group joins its children's texts with its own AND or OR, and a condition gives a bracketed
 * caption, an operator and, where the operator takes one, a value. The edits leave the on/off
 * switch as it is.
 */
#include "TableFilter.h"

#include "Wording.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool needsNoValue(FilterOperator op)
{
    return op == FilterOperator::IsBlank || op == FilterOperator::IsNotBlank;
}

QString conditionText(const FilterCondition &condition, const QList<ColumnDef> &columns, Wording wording)
{
    // A column outside the list shows its bare position: 12 among 9 columns reads "[12]".
    const QString caption =
        condition.column >= 0 && condition.column < columns.size()
            ? worded(wording, "Kinds", columns.at(condition.column).caption.toUtf8().constData())
            : QString::number(condition.column);
    QString text =
        u'[' + caption + u"] "_s +
        worded(wording, "Filters", FilterCondition::operatorText(condition.op).toUtf8().constData());
    if (needsNoValue(condition.op))
        return text;
    const QString shown = condition.displayText.isEmpty() ? condition.value : condition.displayText;
    // Quoted only when neither the condition nor its column is numeric; a column outside the list
    // counts as not numeric.
    const bool quoted = !condition.numeric && !(condition.column >= 0 && condition.column < columns.size() &&
                                                columns.at(condition.column).isNumber());
    return text + u' ' + (quoted ? u'\'' + shown + u'\'' : shown);
}

QString nodeText(const FilterNode &node, const QList<ColumnDef> &columns, bool nested, Wording wording)
{
    if (!node.isGroup)
        return conditionText(node.condition, columns, wording);
    QStringList parts;
    for (const FilterNode &child : node.children)
        parts.append(nodeText(child, columns, true, wording));
    const QString joiner =
        worded(wording, "Filters",
               node.boolOperator == BoolOperator::And ? QT_TRANSLATE_NOOP("Filters", "AND")
                                                      : QT_TRANSLATE_NOOP("Filters", "OR"));
    const QString joined = parts.join(u' ' + joiner + u' ');
    // Parentheses keep a nested group of several parts readable, as in A AND (B OR C).
    return nested && parts.size() > 1 ? u'(' + joined + u')' : joined;
}

} // namespace

void TableFilter::setRoot(const FilterNode &root)
{
    m_root = root;
    // Rendering and appending both work on the root's children, so the root must be a group
    // whatever was passed in.
    m_root.isGroup = true;
}

void TableFilter::addCondition(const FilterCondition &condition)
{
    m_root.children.push_back(FilterNode::makeCondition(condition));
}

void TableFilter::clear()
{
    // The root's own AND or OR survives.
    m_root.children.clear();
}

QString TableFilter::text(const QList<ColumnDef> &columns, Wording wording) const
{
    return nodeText(m_root, columns, false, wording);
}
