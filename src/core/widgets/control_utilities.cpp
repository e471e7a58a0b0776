#include "core/widgets/control_utilities.h"

#include "platform/text.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool OwnsItsComponents(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return IsFrame(object) || (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget));
}

void CollectComponents(const QObject* parent, QObjectList& components)
{
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType() && !qobject_cast<QAction*>(child))
            continue;
        components << child;
        if (!OwnsItsComponents(child))
            CollectComponents(child, components);
    }
}

void SwitchOff(QObject* object, const char* property)
{
    if (HasProperty(object, property))
        object->setProperty(property, false);
}

} // namespace

bool HasProperty(const QObject* object, const char* name)
{
    return object && object->metaObject()->indexOfProperty(name) >= 0;
}

bool IsFrame(const QObject* object)
{
    return qobject_cast<const ComponentOwner*>(object) != nullptr;
}

QObjectList OwnedComponents(const QWidget* form)
{
    QObjectList components;
    CollectComponents(form, components);
    return components;
}

bool ListHasWindow(const QWidget* control, const QObject* window)
{
    for (const QWidget* parent = control ? control->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (parent == window)
            return true;
    }
    return false;
}

bool DispatchKeyToActiveControl(QWidget* form, int& key, QWidget* ownerForm, const KeyHandlers& handlers)
{
    const QPointer<QWidget> control = ownerForm ? ownerForm->focusWidget() : nullptr;
    if (!control || !OwnedComponents(form).contains(control))
        return false;
    SwitchOff(control, "TabOnEnter");
    SwitchOff(control, "AutoDropDown");
    handlers.run(control, key);

    auto* button = qobject_cast<QAbstractButton*>(control);
    if (key != Qt::Key_Return || !button || !handlers.returnClicks(button))
        return false;
    key = 0;
    button->click();
    return true;
}

void EmbedWindow(QWidget* window, QWidget* panel)
{
    if (!window || !panel)
        return;
    if (!panel->layout())
        (new QVBoxLayout(panel))->setContentsMargins({});
    window->setParent(panel, Qt::Widget);
    window->setGeometry(panel->rect());
    panel->layout()->addWidget(window);
    window->show();
}

QRect BoundsBelow(const QRect& control, QSize size, const QRect& workArea)
{
    const int controlBottom = control.y() + control.height();
    const int areaRight = workArea.x() + workArea.width();
    const int areaBottom = workArea.y() + workArea.height();

    const int width = std::min(size.width(), workArea.width());
    const int left = std::clamp(control.x(), workArea.x(), areaRight - width);

    int top = controlBottom + 1;
    if (top + size.height() > areaBottom && areaBottom - controlBottom < control.y() - workArea.y())
        top = control.y() - size.height();
    const int bottom = std::min(top + size.height(), areaBottom);
    top = std::max(top, workArea.y());
    return {left, top, width, bottom - top};
}

void PlaceBelowControl(QWidget* popup, const QWidget* control)
{
    const QRect bounds(control->mapToGlobal(QPoint()), control->size());
    popup->setGeometry(BoundsBelow(bounds, popup->size(), control->screen()->availableGeometry()));
}

bool CheckDecimalKey(const QString& text, int selectionStart, int selectionEnd, QChar key, int decimals)
{
    const QString number = TrimRight(text);
    const qsizetype point = number.indexOf(u'.');
    if (point < 0 || key == u'\b')
        return true;
    if (key == u'.')
        return selectionStart <= point && point < selectionEnd;
    if (selectionStart <= point)
        return true;
    const qsizetype kept = (selectionStart == selectionEnd ? number.size() : selectionStart) - point - 1;
    return kept < decimals;
}

bool CheckDecimalKey(const QLineEdit* edit, QChar key, int decimals)
{
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return CheckDecimalKey(edit->text(), start, start + edit->selectionLength(), key, decimals);
}
