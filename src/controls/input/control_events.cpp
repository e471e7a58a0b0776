/*
 * Turns a widget's focus, key, input-method and mouse events into signals and hooks before the
 * widget handles them. The event filter sorts the events; for a ControlInput, focus and key
 * presses go through its virtual methods, whose defaults lead back to the same signals and hooks.
 * Keys that a hook changed are sent anew through Deliver, which lets them pass the filter.
 * Handlers may delete the widget and this object with it, so a QPointer is checked before members
 * are used again.
 */
#include "controls/input/control_events.h"

#include "controls/input/handlers.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

bool IsTemporary(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// A scroll area receives its mouse events on the viewport, so the filter must sit there as well as
// on the widget.
QWidget* MouseTarget(QWidget* widget)
{
    const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area ? area->viewport() : widget;
}

int KeyOfCharacter(QChar character)
{
    return character == CHAR_ENTER       ? Qt::Key_Return
           : character == CHAR_BACKSPACE ? Qt::Key_Backspace
           : character == u'\t'          ? Qt::Key_Tab
                                         : Qt::Key_unknown;
}

} // namespace

// The class is recorded because a widget under destruction reports the metaObject of a base class;
// eventFilter recognises that state by the mismatch. Where widget and mouse target are the same
// object, installing the filter twice still runs it once.
ControlEvents::ControlEvents(QWidget* widget)
    : QObject(widget)
    , widget_(widget)
    , widgetClass_(widget->metaObject())
{
    widget->installEventFilter(this);
    MouseTarget(widget)->installEventFilter(this);
}

void ControlEvents::RefuseLeave()
{
    // FocusOut reads this flag after DoExit and keeps the widget marked as entered. The focus is
    // still moving at this point, so taking it back waits for the event loop.
    returning_ = true;
    QTimer::singleShot(0, this, [this] {
        // The flag must outlast setFocus, so that FocusIn recognises the return and does not
        // report a new entry.
        widget_->setFocus();
        returning_ = false;
    });
}

bool ControlEvents::IsLeaveRefused(const QWidget* window)
{
    const auto all = window->findChildren<ControlEvents*>();
    return std::any_of(all.begin(), all.end(), [](const ControlEvents* events) { return events->returning_; });
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    // A widget loses the focus while it is destroyed, when its screen can no longer take a call.
    if (event == delivering_ || !widget_->metaObject()->inherits(widgetClass_))
        return false;

    if (event->isInputEvent() && !widget_->isEnabled())
        return false;

    // Returning true once the widget is gone keeps Qt from passing the event on to it.
    const QPointer<QObject> alive = this;
    if (event->isPointerEvent() && watched == MouseTarget(widget_))
        ReportMouse(*event);
    if (!alive || watched != widget_)
        return !alive;

    switch (event->type()) {
    case QEvent::FocusIn:
        FocusIn(static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        FocusOut(static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::Enter:
        Fire(this, &ControlEvents::OnMouseEnter);
        break;
    case QEvent::Leave:
        Fire(this, &ControlEvents::OnMouseLeave);
        break;
    case QEvent::KeyPress:
        return FilterKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        KeyStroke stroke = KeyStroke::Of(*static_cast<QKeyEvent*>(event));
        RunHandler([&] { onKeyUp.Run(stroke); });
        // Only a key set to 0 has an effect here; any other change to the stroke is dropped.
        return !alive || stroke.key == 0;
    }
    case QEvent::InputMethod:
        return FilterInputMethod(*static_cast<QInputMethodEvent*>(event));
    default:
        break;
    }
    return !alive;
}

void ControlEvents::FocusIn(Qt::FocusReason reason)
{
    // The first focus counts as an entry even if window activation brought it. After that, a
    // temporary reason or the return from a refusal is not reported again.
    if (std::exchange(entered_, true) && (returning_ || IsTemporary(reason)))
        return;
    if (auto* input = dynamic_cast<ControlInput*>(widget_))
        RunHandler([&] { input->DoEnter(reason); });
    else
        Fire(this, &ControlEvents::OnEnter);
}

void ControlEvents::FocusOut(Qt::FocusReason reason)
{
    // The order matters: a temporary loss must not clear entered_. Clearing it before DoExit keeps
    // a focus loss that happens inside a handler from running the exit twice.
    if (IsTemporary(reason) || !std::exchange(entered_, false))
        return;
    const QPointer<QObject> alive = this;
    if (auto* input = dynamic_cast<ControlInput*>(widget_))
        RunHandler([&] { input->DoExit(); });
    else
        Fire(this, &ControlEvents::OnExit);
    if (alive && returning_)
        entered_ = true;
}

// A press goes through two stages, first as a key, then as the character it types. In either stage
// a handler that fails swallows the press, just like one that clears it.
bool ControlEvents::FilterKeyPress(const QKeyEvent& event)
{
    const QPointer<QObject> alive = this;
    auto* input = dynamic_cast<ControlInput*>(widget_);

    const KeyStroke pressed = KeyStroke::Of(event);
    if (pressed.key != 0 && pressed.key != Qt::Key_unknown) {
        KeyStroke stroke = pressed;
        const bool done = RunHandler([&] { input ? input->KeyDown(stroke) : onKeyDown.Run(stroke); });
        if (!done || !alive || stroke.key == 0)
            return true;
        // The replacement carries no text and bypasses the filter, so the character stage is not
        // run for it.
        if (stroke != pressed) {
            QKeyEvent changed(QEvent::KeyPress, stroke.key, stroke.modifiers);
            Deliver(changed);
            return true;
        }
    }

    const QChar typed = TypedCharacter(event);
    if (typed.isNull())
        return false;
    QChar character = typed;
    const bool done = RunHandler([&] { input ? input->KeyPress(character) : onKeyPress.Run(character); });
    if (!done || !alive || character.isNull())
        return true;
    if (character == typed)
        return false;
    // Enter, Backspace and Tab need their key code to take effect; other characters are typed from
    // the event's text.
    QKeyEvent changed(QEvent::KeyPress, KeyOfCharacter(character), Qt::NoModifier, character);
    Deliver(changed);
    return true;
}

bool ControlEvents::FilterInputMethod(const QInputMethodEvent& event)
{
    if (event.commitString().isEmpty())
        return false;
    const QPointer<QWidget> widget = widget_;

    // This event commits nothing: it ends the composition and removes the range that the committed
    // text replaces, so that the keys below land in the right place.
    QInputMethodEvent endComposition;
    endComposition.setCommitString({}, event.replacementStart(), event.replacementLength());
    Deliver(endComposition);

    // As keys, the characters meet every rule that typed ones meet.
    for (const char32_t code : event.commitString().toUcs4()) {
        // These keys are sent without Deliver, so they do pass through the filter. Going by code
        // points keeps a surrogate pair in one event.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&code, 1));
        if (widget)
            QCoreApplication::sendEvent(widget, &key);
    }
    // What is still being composed follows last, behind the characters already committed.
    if (widget && !event.preeditString().isEmpty()) {
        QInputMethodEvent rest(event.preeditString(), event.attributes());
        Deliver(rest);
    }
    return true;
}

void ControlEvents::ReportMouse(const QEvent& event)
{
    // The cast waits until a case calls it, since the event may be a wheel or another pointer
    // event.
    const auto mouse = [&]() -> const QMouseEvent& { return static_cast<const QMouseEvent&>(event); };
    const QPointer<QObject> alive = this;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        Fire(this, &ControlEvents::OnMouseDown, mouse());
        break;
    case QEvent::MouseMove:
        Fire(this, &ControlEvents::OnMouseMove, mouse());
        break;
    case QEvent::MouseButtonRelease:
        // The click comes before OnMouseUp. A double click gives down, click, up, double click,
        // click, up, because Qt sends the double click in place of the second press.
        if (mouse().button() == Qt::LeftButton && MouseTarget(widget_)->rect().contains(mouse().pos()))
            Fire(this, &ControlEvents::OnMouseClick);
        if (alive)
            Fire(this, &ControlEvents::OnMouseUp, mouse());
        break;
    case QEvent::MouseButtonDblClick:
        if (mouse().button() == Qt::LeftButton)
            Fire(this, &ControlEvents::OnDblClick);
        break;
    case QEvent::Wheel:
        if (const int turn = static_cast<const QWheelEvent&>(event).angleDelta().y())
            Fire(this, turn > 0 ? &ControlEvents::OnMouseWheelUp : &ControlEvents::OnMouseWheelDown);
        break;
    default:
        break;
    }
}

void ControlEvents::Deliver(QEvent& event)
{
    const QPointer<QObject> alive = this;
    // Only this very event passes the filter; others that arise during its handling are still
    // seen. Restoring the previous pointer allows deliveries to nest.
    const QEvent* previous = std::exchange(delivering_, &event);
    QCoreApplication::sendEvent(widget_, &event);
    if (alive)
        delivering_ = previous;
}

ControlEvents* EventsOf(QWidget* widget)
{
    // The search stops at direct children, since a widget inside this one may have a ControlEvents
    // of its own.
    auto* events = widget->findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly);
    return events ? events : new ControlEvents(widget);
}

ControlInput::ControlInput(QWidget* control)
    : events_(EventsOf(control))
{
}

void ControlInput::DoEnter(Qt::FocusReason)
{
    emit events_->OnEnter();
}

void ControlInput::DoExit()
{
    emit events_->OnExit();
}

void ControlInput::KeyDown(KeyStroke& key)
{
    events_->onKeyDown.Run(key);
}

void ControlInput::KeyPress(QChar& key)
{
    events_->onKeyPress.Run(key);
}

void PostTabKey(QWidget* control)
{
    // postEvent takes ownership of the event, so it must be on the heap.
    QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}
