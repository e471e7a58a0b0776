/*
 * Keeps one look and copies it into linked controls by property name, so that controls need no
 * common class. A setter stores its value at once and then writes the one property to every
 * control, unless an update is open. The end of the outermost update writes the whole look, which
 * makes up for the notifications dropped meanwhile.
 */
#include "controls/theme/frame_controller.h"

#include <QVariant>

#include <utility>

namespace {

/// `setProperty` alone would create a property that the control lacks.
void WriteProperty(QWidget* control, const char* name, const QVariant& value)
{
    // The null check is needed because the list holds guarded pointers, which become null when a
    // control is destroyed without being removed.
    if (control && control->metaObject()->indexOfProperty(name) >= 0)
        control->setProperty(name, value);
}

} // namespace

void TQ7FrameController::AddControl(QWidget* control)
{
    if (controls_.contains(control))
        return;
    controls_.append(control);
    // A new control gets the full look at once, even during an update.
    NotifyControl(control);
}

void TQ7FrameController::RemoveControl(QWidget* control)
{
    controls_.removeAll(control);
}

void TQ7FrameController::EndUpdate()
{
    // Updates nest: after two `BeginUpdate` calls the first `EndUpdate` goes from 2 to 1 and
    // returns, and the second writes everything.
    if (--updates_ > 0)
        return;
    updates_ = 0;
    for (QWidget* control : std::as_const(controls_))
        NotifyControl(control);
}

void TQ7FrameController::Assign(const TQ7FrameController& source)
{
    BeginUpdate();
    look_ = source.look_;
    EndUpdate();
}

void TQ7FrameController::SetColor(Color color)
{
    if (color == look_.color)
        return;
    // A focus colour that equals the background moves along with it. The comparison needs the old
    // colour, so it must come before `Set` overwrites it.
    if (look_.focusColor == look_.color)
        look_.focusColor = color;
    look_.parentColor = false;
    Set(look_.color, color, "Color");
}

void TQ7FrameController::SetParentColor(bool on)
{
    if (std::exchange(look_.parentColor, on) == on)
        return;
    NotifyControls("ParentColor", on);
    // The controls were not sent the controller's own colour while they followed their parents, so
    // it is written now.
    if (!on)
        NotifyControls("Color", look_.color);
}

void TQ7FrameController::SetFrameHotTrack(bool on)
{
    if (std::exchange(look_.frameHotTrack, on) == on)
        return;
    // Hot tracking starts from a complete frame; switching it off leaves the sides as they are.
    if (on)
        SetFrameSides(ALL_SIDES);
    NotifyControls("FrameHotTrack", on);
}

void TQ7FrameController::SetFrameSides(TSides sides)
{
    if (std::exchange(look_.frameSides, sides) != sides)
        NotifySides();
}

void TQ7FrameController::SetChangeSides(bool on)
{
    if (std::exchange(changeSides_, on) != on)
        NotifySides();
}

void TQ7FrameController::Set(Color& field, Color color, const char* property)
{
    if (std::exchange(field, color) != color)
        NotifyControls(property, color);
}

void TQ7FrameController::NotifyControl(QWidget* control) const
{
    WriteProperty(control, "ParentColor", look_.parentColor);
    // While the parent's colour is in force, writing `Color` could override it.
    if (!look_.parentColor)
        WriteProperty(control, "Color", look_.color);
    WriteProperty(control, "DisabledColor", look_.disabledColor);
    WriteProperty(control, "FocusColor", look_.focusColor);
    WriteProperty(control, "FlatButtonColor", look_.flatButtonColor);
    WriteProperty(control, "FrameColor", look_.frameColor);
    WriteProperty(control, "FrameHotColor", look_.frameHotColor);
    WriteProperty(control, "FrameHotTrack", look_.frameHotTrack);
    if (changeSides_)
        WriteProperty(control, "FrameSides", look_.frameSides);
}

void TQ7FrameController::NotifyControls(const char* property, const QVariant& value) const
{
    // Nothing is queued here, since `EndUpdate` rewrites every property anyway.
    if (updates_ > 0)
        return;
    for (QWidget* control : controls_)
        WriteProperty(control, property, value);
}

void TQ7FrameController::NotifySides() const
{
    if (changeSides_)
        NotifyControls("FrameSides", look_.frameSides);
}

void FrameControlled::SetFrameController(TQ7FrameController* controller)
{
    // The old link goes first, so a control is never in two lists through this object. Null only
    // unlinks, as the destructor does, and a controller that has been destroyed already reads as
    // null.
    if (controller_)
        controller_->RemoveControl(control_);
    controller_ = controller;
    if (controller)
        controller->AddControl(control_);
}
