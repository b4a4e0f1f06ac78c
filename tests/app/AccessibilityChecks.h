#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

// What a screen reader and a keyboard user meet in a window, read as they read it: through Qt's
// accessibility interfaces (those the AT-SPI bridge hands on), and through the Tab key.
namespace AccessibilityChecks {

using namespace Qt::StringLiterals;

// A widget as a failure message names it.
inline QString described(const QObject *object)
{
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += u" \""_s + object->objectName() + u'"';
    else if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        text += u" captioned \""_s + button->text() + u'"';
    if (object->parent() && !object->parent()->objectName().isEmpty())
        text += u" in "_s + object->parent()->objectName();
    return text;
}

inline bool takesAction(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

inline bool hasLetterOrDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Why an assistive technology could not name the control; empty when it can.
inline QString namingFault(QAccessibleInterface &control)
{
    const QString name = control.text(QAccessible::Name);
    const QAccessible::Role role = control.role();
    // On Linux a combo box's name is the item it holds: what it is for comes from its label.
    if (role == QAccessible::ComboBox)
        return control.relations(QAccessible::Label).isEmpty() ? u"no label names it"_s : QString();
    if (name.trimmed().isEmpty())
        return u"no name"_s;
    if (name.contains(u'&'))
        return u"its name \""_s + name + u"\" carries the mnemonic's &"_s;
    // A caption of a glyph alone (such as "✕") says nothing: the name and a description do.
    const auto *button = qobject_cast<const QAbstractButton *>(control.object());
    if (button && !hasLetterOrDigit(button->text())) {
        if (!hasLetterOrDigit(name))
            return u"its name \""_s + name + u"\" is a glyph"_s;
        if (control.text(QAccessible::Description).isEmpty())
            return u"no description beside its glyph"_s;
    }
    return {};
}

inline void collectNamingFaults(QAccessibleInterface &node, QStringList &faults)
{
    if (node.state().invisible)
        return;
    const QAccessible::Role role = node.role();
    const bool comboPopup =
        role == QAccessible::List && node.parent() && node.parent()->role() == QAccessible::ComboBox;
    // A widget that hands its focus on (a tab widget to its tab bar) is not where the focus lands.
    const auto *widget = qobject_cast<const QWidget *>(node.object());
    const bool takesFocus = node.state().focusable && !(widget && widget->focusProxy());
    if ((takesAction(role) || takesFocus) && !comboPopup) {
        if (const QString fault = namingFault(node); !fault.isEmpty())
            faults.append(described(node.object()) + u": "_s + fault);
    }
    // A table's cells are its data; the table's name is what is asked of it.
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface *child = node.child(i))
            collectNamingFaults(*child, faults);
    }
}

// The controls shown under root that a screen reader could not name, and why; then every menu
// under root whose name or entries are missing.
inline QStringList namingFaults(QWidget &root)
{
    QStringList faults;
    if (QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&root))
        collectNamingFaults(*interface, faults);
    for (QMenu *menu : root.findChildren<QMenu *>()) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(menu);
        if (interface->text(QAccessible::Name).isEmpty())
            faults.append(described(menu) + u": no name"_s);
        for (int i = 0; i < interface->childCount(); ++i) {
            QAccessibleInterface *entry = interface->child(i);
            if (entry->role() != QAccessible::Separator && entry->text(QAccessible::Name).isEmpty())
                faults.append(described(menu) + u": an entry without a name"_s);
        }
    }
    return faults;
}

// A control's insides (a spin box's line edit, a view's viewport) are the control's own.
inline bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QTabBar *>(widget) ||
           (qobject_cast<const QAbstractScrollArea *>(widget) && !qobject_cast<const QScrollArea *>(widget));
}

inline void appendLaidOut(QLayout *layout, QList<QWidget *> &widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            widgets.append(item->widget());
        else if (item->layout())
            appendLaidOut(item->layout(), widgets);
    }
}

// A container's widgets in the order it shows them: its layout's, a splitter's or a tab widget's
// order, the current page only of a stack.
inline QList<QWidget *> shownInOrder(QWidget *container)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(container))
        return {tabs->tabBar(), tabs->currentWidget()};
    if (auto *stack = qobject_cast<QStackedWidget *>(container))
        return {stack->currentWidget()};
    if (auto *scroll = qobject_cast<QScrollArea *>(container))
        return {scroll->widget()};
    if (auto *window = qobject_cast<QMainWindow *>(container))
        return {window->centralWidget()};
    QList<QWidget *> widgets;
    if (auto *split = qobject_cast<QSplitter *>(container)) {
        for (int i = 0; i < split->count(); ++i)
            widgets.append(split->widget(i));
    } else if (container->layout()) {
        appendLaidOut(container->layout(), widgets);
    }
    return widgets;
}

inline QWidget *focusTarget(QWidget *widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// Of an exclusive group's buttons, as of radio buttons, Tab stops at the checked one; the arrow
// keys move among them.
inline bool tabSkipsInItsGroup(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && button->group() && button->group()->exclusive() && !button->isChecked();
}

inline void collectTabStops(QWidget *widget, QList<QWidget *> &stops)
{
    if (!widget || !widget->isVisible())
        return;
    QWidget *target = focusTarget(widget);
    if ((target->focusPolicy() & Qt::TabFocus) && target->isEnabled() && !tabSkipsInItsGroup(target) &&
        !stops.contains(target))
        stops.append(target);
    if (isControl(widget))
        return;
    for (QWidget *child : shownInOrder(widget))
        collectTabStops(child, stops);
}

// The widgets that the Tab key should visit, in the order the layouts show them.
inline QList<QWidget *> tabStopsInLayoutOrder(QWidget &window)
{
    QList<QWidget *> stops;
    collectTabStops(&window, stops);
    return stops;
}

inline bool takesCommands(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QTabBar *>(widget);
}

inline void collectUnreachable(QWidget *widget, QStringList &unreachable)
{
    if (!widget || !widget->isVisible())
        return;
    const QWidget *target = focusTarget(widget);
    if (takesCommands(widget) && widget->isEnabled() && !(target->focusPolicy() & Qt::TabFocus) &&
        !tabSkipsInItsGroup(target))
        unreachable.append(described(widget));
    if (isControl(widget))
        return;
    for (QWidget *child : shownInOrder(widget))
        collectUnreachable(child, unreachable);
}

// The buttons, list boxes, spin boxes and tab bars shown that the Tab key never stops at.
inline QStringList unreachableByTab(QWidget &window)
{
    QStringList unreachable;
    collectUnreachable(&window, unreachable);
    return unreachable;
}

// The widgets the Tab key visits from the first one, until it comes back to it (or has gone past
// as many stops as it should have met).
inline QList<QWidget *> tabStopsByTabKey(QWidget &first, qsizetype expected)
{
    first.setFocus(Qt::TabFocusReason);
    QList<QWidget *> visited = {QApplication::focusWidget()};
    while (visited.size() <= expected + 1) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == visited.constFirst())
            break;
        visited.append(QApplication::focusWidget());
    }
    return visited;
}

inline QStringList describedAll(const QList<QWidget *> &widgets)
{
    QStringList texts;
    for (const QWidget *widget : widgets)
        texts.append(widget ? described(widget) : u"nothing"_s);
    return texts;
}

} // namespace AccessibilityChecks
