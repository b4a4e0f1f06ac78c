/*
 * Turns a table's current filter into editable lines and builds a new filter from them on request.
 * The constructor reads the projection's filter once and makes a line for each child of its root;
 * after that the lines are the only state, and filter() walks them in order. Nothing here changes
 * the projection: whoever opened the dialog takes filter() and applies it. The table is held by
 * reference and must outlive the dialog, since new lines ask it for its columns.
 */
#include "FilterBuilderDialog.h"

#include "ResultTable.h"
#include "RowProjection.h"
#include "WindowTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order here is the order in which a line's operator box offers them.
constexpr FilterOperator allOperators[] = {
    FilterOperator::Equal,          FilterOperator::NotEqual,   FilterOperator::Greater,
    FilterOperator::GreaterOrEqual, FilterOperator::Less,       FilterOperator::LessOrEqual,
    FilterOperator::Contains,       FilterOperator::BeginsWith, FilterOperator::EndsWith,
    FilterOperator::IsBlank,        FilterOperator::IsNotBlank};

} // namespace

// One line of the dialog: an editable condition, or a kept group.
struct FilterBuilderDialog::Row
{
    // The widget that holds the whole line, remove button included. A kept group leaves the three
    // editors below null, and filter() tells the two kinds of line apart by that.
    QPointer<QWidget> line;
    QComboBox *column = nullptr;
    QComboBox *op = nullptr;
    QLineEdit *value = nullptr;
    FilterNode kept; // for a kept group
    bool numeric = false;
};

FilterBuilderDialog::FilterBuilderDialog(const RowProjection &rows, QWidget *parent)
    : QDialog(parent), m_table(rows.table()), m_operator(new QComboBox(this)), m_rowsLayout(new QVBoxLayout)
{
    setObjectName(u"FilterBuilderDialog"_s);
    setWindowTitle(tr("Filter builder"));
    m_operator->setObjectName(u"FilterOperator"_s);
    m_operator->addItem(tr("AND: rows that pass every condition"), static_cast<int>(BoolOperator::And));
    m_operator->addItem(tr("OR: rows that pass any condition"), static_cast<int>(BoolOperator::Or));
    // The index follows the two items just added: 0 is AND, 1 is OR.
    m_operator->setCurrentIndex(rows.filter().rootOperator() == BoolOperator::Or ? 1 : 0);

    auto *add = new QPushButton(tr("Add condition"), this);
    add->setObjectName(u"AddCondition"_s);
    connect(add, &QPushButton::clicked, this, [this] {
        FilterCondition condition;
        for (const ColumnDef &column : m_table.columns()) {
            // A new line starts on the first column that may be filtered; if there is none, the
            // condition keeps its default column.
            if (column.filterable) {
                condition.column = column.position;
                break;
            }
        }
        addConditionRow(condition);
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_operator);
    layout->addLayout(m_rowsLayout);
    layout->addWidget(add, 0, Qt::AlignLeft);
    layout->addStretch(1);
    layout->addWidget(buttons);

    // Only the root's direct children become lines. A nested group is not taken apart, so its
    // inner conditions can be removed only together.
    for (const FilterNode &node : rows.filter().root().children) {
        if (node.isGroup)
            addGroupRow(node);
        else
            addConditionRow(node.condition);
    }
}

FilterBuilderDialog::~FilterBuilderDialog()
{
    // The rows are plain structs without a QObject parent, so the dialog must delete them itself;
    // their widgets go with the dialog as its children.
    qDeleteAll(m_rows);
}

QWidget *FilterBuilderDialog::newLine(QWidget *content)
{
    auto *line = new QWidget(this);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the content all the spare width, so the remove button that appendRow adds
    // later sits at the right end.
    layout->addWidget(content, 1);
    m_rowsLayout->addWidget(line);
    return line;
}

void FilterBuilderDialog::addConditionRow(const FilterCondition &condition)
{
    auto *row = new Row;
    auto *fields = new QWidget(this);
    auto *layout = new QHBoxLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    row->column = new QComboBox(fields);
    for (const ColumnDef &column : m_table.columns()) {
        if (column.filterable)
            row->column->addItem(WindowTexts::ofColumn(column), column.position);
    }
    // findData returns -1 for a column the box does not offer; qMax makes that 0, so the line
    // shows the first filterable column instead of no choice.
    row->column->setCurrentIndex(qMax(0, row->column->findData(condition.column)));
    row->op = new QComboBox(fields);
    for (FilterOperator op : allOperators)
        row->op->addItem(WindowTexts::ofFilters(FilterCondition::operatorText(op)), static_cast<int>(op));
    row->op->setCurrentIndex(qMax(0, row->op->findData(static_cast<int>(condition.op))));
    row->value = new QLineEdit(condition.value, fields);
    // Filling the box and choosing its index above both change the current index. The flag is
    // taken over and the signal connected only afterwards, so that this setup does not clear it; a
    // later change of column does.
    row->numeric = condition.numeric;
    // A threshold's number comparison belongs to its column; another column compares as usual.
    connect(row->column, &QComboBox::currentIndexChanged, this, [row] { row->numeric = false; });
    layout->addWidget(row->column);
    layout->addWidget(row->op);
    layout->addWidget(row->value, 1);
    row->line = newLine(fields);

    appendRow(row);
}

void FilterBuilderDialog::addGroupRow(const FilterNode &group)
{
    auto *row = new Row;
    row->kept = group;
    // A throwaway filter with the group as its root, made only to get the group's text; the row
    // keeps the group itself, which filter() hands back unchanged.
    TableFilter shown;
    shown.setRoot(group);
    auto *label = new QLabel(u'(' + shown.text(m_table.columns()) + u')', this);
    row->line = newLine(label);
    appendRow(row);
}

void FilterBuilderDialog::appendRow(Row *row)
{
    auto *remove = new QToolButton(row->line);
    remove->setText(u"\u2715"_s);
    remove->setToolTip(tr("Remove this condition"));
    row->line->layout()->addWidget(remove);
    // The row leaves the list first, so filter() can no longer meet it. The line is deleted later
    // because the clicked button is its child and is still emitting its signal; the struct is no
    // QObject and can go at once, after its last use.
    connect(remove, &QToolButton::clicked, this, [this, row] {
        m_rows.removeOne(row);
        row->line->deleteLater();
        delete row;
    });
    m_rows.append(row);
}

TableFilter FilterBuilderDialog::filter() const
{
    TableFilter result;
    // The operator travels as an int in the combo box's data, and the root group below takes the
    // same one, so filter and root agree.
    result.setRootOperator(static_cast<BoolOperator>(m_operator->currentData().toInt()));
    FilterNode root = FilterNode::makeGroup(result.rootOperator());
    for (const Row *row : m_rows) {
        // A line without a column box is a kept group and goes back in at its own place among the
        // conditions.
        if (!row->column) {
            root.children.push_back(row->kept);
            continue;
        }
        FilterCondition condition;
        condition.column = row->column->currentData().toInt();
        condition.op = static_cast<FilterOperator>(row->op->currentData().toInt());
        condition.value = row->value->text();
        condition.displayText = condition.value;
        condition.numeric = row->numeric;
        root.children.push_back(FilterNode::makeCondition(condition));
    }
    result.setRoot(root);
    result.setActive(true);
    return result;
}
