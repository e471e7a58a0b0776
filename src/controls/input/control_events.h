#pragma once

#include "controls/input/hook_list.h"
#include "controls/input/key_stroke.h"

#include <QWidget>

class QInputMethodEvent;

/// The focus, key and mouse events of any widget, as signals and hooks that come before the widget's own handling:
///
///     connect(EventsOf(price), &ControlEvents::OnExit, this, &OrderPanel::UpdateAmount);
class ControlEvents : public QObject {
    Q_OBJECT

public:
    /// Called while the focus leaves: takes it back, and the button that was being pressed does not click.
    void RefuseLeave();

    /// True from a refusal until the focus is back.
    static bool IsLeaveRefused(const QWidget* window);

    // Keys are hooks, since a handler may change or swallow them. Every hook sees the key, a swallowed one too.

    /// A swallowed key types nothing either.
    HookList<KeyStroke> onKeyDown;
    HookList<KeyStroke> onKeyUp;

    /// Each typed character, an input method's too. `key = {}` swallows it.
    HookList<QChar> onKeyPress;

signals:
    // Window activation and pop-ups are neither.
    void OnEnter();
    void OnExit();

    void OnMouseEnter();
    void OnMouseLeave();
    void OnMouseDown(const QMouseEvent& event);
    void OnMouseMove(const QMouseEvent& event);
    void OnMouseUp(const QMouseEvent& event);
    void OnMouseWheelUp();
    void OnMouseWheelDown();

    /// The left button was released over the widget. Buttons, tabs and combo boxes have an `OnClick` of their own.
    void OnMouseClick();
    void OnDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend ControlEvents* EventsOf(QWidget* widget);
    explicit ControlEvents(QWidget* widget);

    void FocusIn(Qt::FocusReason reason);
    void FocusOut(Qt::FocusReason reason);
    bool FilterKeyPress(const QKeyEvent& event);
    bool FilterInputMethod(const QInputMethodEvent& event);
    void ReportMouse(const QEvent& event);
    void Deliver(QEvent& event);

    QWidget* widget_;
    const QMetaObject* widgetClass_;
    const QEvent* delivering_ = nullptr;
    bool entered_ = false;
    bool returning_ = false;
};

/// Created by the first call and owned by the widget.
ControlEvents* EventsOf(QWidget* widget);

/// The base of a control that has rules of its own for focus and keys. Each default emits the signal or runs the hooks
/// of `ControlEvents`, so an override decides whether and when the screen's handlers run.
class ControlInput {
public:
    /// True for an Enter or Escape that must not go to the window's default or cancel button.
    virtual bool WantsDialogKey(int /*key*/) const { return false; }

protected:
    friend class ControlEvents;

    explicit ControlInput(QWidget* control);
    virtual ~ControlInput() = default;

    ControlEvents* Events() const { return events_; }

    virtual void DoEnter(Qt::FocusReason reason);
    virtual void DoExit();
    virtual void KeyDown(KeyStroke& key);
    virtual void KeyPress(QChar& key);

private:
    ControlEvents* events_;
};

/// Moves the focus on as Tab would, once the current key has been handled.
void PostTabKey(QWidget* control);
