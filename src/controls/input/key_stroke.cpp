#include "controls/input/key_stroke.h"

#include <QKeyEvent>

KeyStroke KeyStroke::Of(const QKeyEvent& event)
{
    return {event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key(),
            event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)};
}

QChar TypedCharacter(const QKeyEvent& event)
{
    const KeyStroke stroke = KeyStroke::Of(event);
    switch (stroke.key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Return:
        return CHAR_ENTER;
    case Qt::Key_Backspace:
        return CHAR_BACKSPACE;
    case Qt::Key_Escape:
        return CHAR_ESCAPE;
    default:
        break;
    }
    const bool control = stroke.modifiers & Qt::ControlModifier;
    const bool alt = stroke.modifiers & Qt::AltModifier;
    if (control && !alt)
        return stroke.key >= Qt::Key_A && stroke.key <= Qt::Key_Z ? QChar(stroke.key - Qt::Key_A + 1) : QChar();
    return (alt && !control) || event.text().isEmpty() ? QChar() : event.text().front();
}
