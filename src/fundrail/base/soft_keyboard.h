#pragma once

#include <QPoint>

class QToolButton;
class QWidget;

namespace fundrail {

/// Opens an on-screen keyboard that types into the focused control of the window `target`, and goes when the user
/// turns to anything else. A coordinate of -1 puts it near the screen's lower right corner.
void ShowSoftKeyboard(QWidget* target, bool shuffle, QPoint position);

/// The button beside a password edit that opens a shuffled keyboard for it.
QToolButton* MakeKeyboardButton(QWidget* edit);

} // namespace fundrail
