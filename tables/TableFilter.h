#pragma once

#include "ColumnDef.h"
#include "FilterNode.h"
#include "Wording.h"

#include <QList>
#include <QString>

// A table's filter: a switch and a tree of conditions under one top-level group.
class TableFilter
{
public:
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    const FilterNode &root() const { return m_root; }
    void setRoot(const FilterNode &root);
    BoolOperator rootOperator() const { return m_root.boolOperator; }
    void setRootOperator(BoolOperator op) { m_root.boolOperator = op; }

    // Appends a condition at the top level.
    void addCondition(const FilterCondition &condition);
    // Removes every condition; the switch stays as it is.
    void clear();
    bool isEmpty() const { return m_root.children.empty(); }
    // True when switched on and holding at least one condition.
    bool isEffective() const { return m_active && !isEmpty(); }

    // The conditions as the filter panel shows them, e.g. "[Likes] > 1000 AND [Comments] > 50".
    QString text(const QList<ColumnDef> &columns, Wording wording = Wording::English) const;

    bool operator==(const TableFilter &) const = default;

private:
    bool m_active = true;
    FilterNode m_root;
};
